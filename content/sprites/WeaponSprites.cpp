#include "content/sprites/WeaponSprites.hpp"

#include "content/sprites/FighterSprites.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

void registerWeaponSprites() {
    eng::SpriteRegistry::addProcedural(kBowSprite, int(kBowWidth * 2), int(kBowHeight * 2), [](eng::Painter& p, eng::Vec2 size) {
        // A parabola from tip to tip through the grip, drawn as a chain of round segments.
        float scale = size.x / kBowWidth;
        float r = kBowStroke * scale;
        float apex = size.x - r;
        float half = size.y / 2 - r;
        constexpr int kSegments = 24;
        auto at = [&](int i) {
            float t = -1 + 2.0f * float(i) / kSegments;
            return eng::Vec2{apex - kBowDepth * scale * t * t, size.y / 2 + half * t};
        };
        for (int i = 0; i < kSegments; ++i) p.capsule(at(i), at(i + 1), r, eng::Color::white());
    }, {1 - kBowStroke / kBowWidth, 0.5f});
}

}  // namespace content
