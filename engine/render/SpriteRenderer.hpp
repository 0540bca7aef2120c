#pragma once
// Draws a sprite in the world at its object's transform.
#include <memory>

#include "engine/anim/Tintable.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

/// A sprite of `size / pixelsPerUnit` world units (or a size set in world units, stretched to it)
/// around its pivot, tinted, optionally flipped; clips and tweens drive its tint.
class SpriteRenderer : public Cloneable<SpriteRenderer, WorldRenderer>, public Tintable {
public:
    /// The sprite; none draws nothing.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    /// Tint multiplied with the sprite's pixels.
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    /// The drawn size in world units: the sprite's own until one is set.
    Vec2 size() const;
    void setSize(Vec2 s) {
        size_ = s;
        sized_ = true;
    }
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
    Vec2 size_;
    bool sized_ = false;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
