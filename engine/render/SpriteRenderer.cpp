/*
 * Turns a sprite, its pivot and the object's transform into one tinted, textured quad per draw.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/DrawContext.hpp"

namespace eng {

Vec2 SpriteRenderer::size() const {
    if (sized_ || !sprite_) return size_;
    return sprite_->size() / sprite_->pixelsPerUnit();
}

void SpriteRenderer::draw(DrawContext& context) {
    if (!sprite_ || !isActiveAndEnabled()) return;
    Vec2 size = this->size();
    Vec2 lo = -size.scaled(sprite_->pivot());
    Vec2 hi = lo + size;
    const Affine2& m = transform().localToWorld();
    std::array<Vec2, 4> corners{m.point(lo), m.point({lo.x, hi.y}), m.point(hi), m.point({hi.x, lo.y})};
    // A flipped axis starts at 1 with extent -1, so it samples from 1 back to 0 while the corners,
    // and with them the pivot, stay put.
    Rect uv{flipX_ ? 1.0f : 0.0f, flipY_ ? 1.0f : 0.0f, flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f};
    context.quad(corners, color_, context.textureOf(*sprite_), uv);
}

}  // namespace eng
