#pragma once
// Draws a sprite in the world at its object's transform.
#include <memory>

#include "engine/anim/Tintable.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

/// A sprite of `size / pixelsPerUnit` world units around its pivot, tinted, optionally flipped;
/// clips and tweens drive its tint.
class SpriteRenderer : public Cloneable<SpriteRenderer, WorldRenderer>, public Tintable {
public:
    /// The sprite; none draws nothing.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    /// Tint multiplied with the sprite's pixels.
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    /// Mirrors horizontally.
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    /// Mirrors vertically.
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }

    void draw(DrawContext& context) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
