/*
 * Registers the fighters' procedural pictures; the limb and the shaft share one painter.
 */
#include "content/sprites/FighterSprites.hpp"

#include "engine/render/SpriteRegistry.hpp"

namespace content {

void registerFighterSprites() {
    auto capsule = [](eng::Painter& p, eng::Vec2 size) {
        // At 64 by 16 the radius is 8 and the axis runs from x 8 to 56, so the round ends just
        // touch the edges.
        float r = size.y / 2;
        p.capsule({r, r}, {size.x - r, r}, r, eng::Color::white());
    };
    eng::SpriteRegistry::addProcedural("stick", 64, 16, capsule);
    eng::SpriteRegistry::addProcedural(kShaftSprite, 64, 16, capsule);
    eng::SpriteRegistry::addProcedural("stickround", 64, 64, [](eng::Painter& p, eng::Vec2 size) {
        p.fillCircle(size / 2, size.x / 2, eng::Color::white());
    });
}

}  // namespace content
