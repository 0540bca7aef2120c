#include "content/sprites/RewardSprites.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Rect;
using eng::Vec2;

/// The metal of a chest's bands: its face and its shaded edge.
struct Metal {
    Color face, shade;
};
constexpr Metal metals[] = {{Color::hex(0xd58a4a), Color::hex(0x8f5226)},
                            {Color::hex(0xd9dfea), Color::hex(0x8a93a6)},
                            {look::coin, look::coinDark}};

/// A chest 192 x 160 pixels, seen from the front: a wooden box with metal bands and a lock, its lid
/// shut or thrown back on a heap of coins.
void paintChest(Painter& p, Metal m, bool open) {
    const Color ink = Color::hex(0x3a2414);
    // The box.
    p.fillRoundedRect({14, 8, 164, 88}, 12, ink);
    p.fillRoundedRect({19, 13, 154, 78}, 8, look::wood);
    p.line({22, 50}, {170, 50}, 3, look::woodShade);
    if (open) {
        // The lid thrown back shows its inside above the box; coins heap up in the opening.
        const Vec2 lid[] = {{20, 96}, {172, 96}, {186, 152}, {6, 152}};
        p.polygon(lid, ink);
        const Vec2 inside[] = {{26, 100}, {166, 100}, {178, 146}, {14, 146}};
        p.polygon(inside, look::woodShade);
        p.fillRoundedRect({6, 140, 180, 14}, 6, m.shade);
        p.fillRoundedRect({10, 142, 172, 8}, 4, m.face);
        p.fillRoundedRect({18, 84, 156, 20}, 6, Color::hex(0x24160c));
        for (int i = 0; i < 7; ++i) {
            const Vec2 c{36.0f + i * 20, 96.0f + (i % 2) * 6};
            p.fillCircle(c, 14, look::coinDark);
            p.fillCircle({c.x, c.y + 2}, 11, look::coin);
        }
    } else {
        // The lid, rounded on top.
        p.fillRoundedRect({10, 76, 172, 70}, 26, ink);
        p.fillRoundedRect({15, 81, 162, 60}, 22, look::wood);
        p.line({28, 124}, {164, 124}, 3, look::woodShade);
    }
    // The bands: one along the lid's edge, two down the front.
    p.fillRoundedRect({8, 78, 176, 18}, 6, m.shade);
    p.fillRoundedRect({10, 81, 172, 11}, 4, m.face);
    for (float x : {32.0f, 144.0f}) {
        const float top = open ? 96 : 142;
        p.fillRoundedRect({x - 1, 8, 18, top - 8}, 4, m.shade);
        p.fillRoundedRect({x + 2, 11, 12, top - 14}, 3, m.face);
    }
    // The lock on the band's middle.
    p.fillRoundedRect({80, 58, 32, 38}, 8, m.shade);
    p.fillRoundedRect({83, 61, 26, 32}, 6, m.face);
    p.fillCircle({96, 80}, 5, ink);
    p.line({96, 78}, {96, 68}, 5, ink);
    // A glint on the metal, lit from the top left.
    p.capsule({20, 88}, {44, 88}, 2, {1, 1, 1, 0.55f});
}

void paintRays(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    const float r = s.x / 2;
    constexpr int rays = 14;
    for (int i = 0; i < rays; ++i) {
        const float a = i * 360.0f / rays;
        const Vec2 wedge[] = {c, c + Vec2::fromAngle(a - 6) * r, c + Vec2::fromAngle(a + 6) * r};
        p.polygon(wedge, {1, 1, 1, 0.35f});
    }
    // A soft core: discs of falling alpha that leave the rays' tips faint.
    for (int i = 0; i < 6; ++i) p.fillCircle(c, r * (0.62f - i * 0.09f), {1, 1, 1, 0.12f});
}

void paintGift(Painter& p, Vec2 s) {
    // The ribbon is the gap between the box's two halves, so the gift reads in any tint.
    const Color white = Color::white();
    const float cx = s.x / 2, gap = 7;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = cx + side * gap, box = cx + side * 42, lid = cx + side * 48;
        p.fillRoundedRect({std::min(inner, box), 14, std::abs(box - inner), 60}, 6, white);
        p.fillRoundedRect({std::min(inner, lid), 78, std::abs(lid - inner), 20}, 5, white);
        p.ring({cx + side * 15, 108}, 13, 6, white);
    }
}

}  // namespace

void registerRewardSprites() {
    using eng::SpriteRegistry;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Chest " + std::to_string(i + 1);
        const Metal m = metals[i];
        SpriteRegistry::addProcedural(name, 192, 160, [m](Painter& p, Vec2) { paintChest(p, m, false); });
        SpriteRegistry::addProcedural(name + " Open", 192, 160,
                                      [m](Painter& p, Vec2) { paintChest(p, m, true); });
    }
    SpriteRegistry::addProcedural(sprite::rays, 256, 256, paintRays);
    SpriteRegistry::addProcedural(sprite::gift, 128, 128, paintGift);
    SpriteRegistry::addProcedural(
        sprite::frame, 96, 96,
        [](Painter& p, Vec2 s) {
            p.strokeRoundedRect({0, 0, s.x, s.y}, look::radius + 6, 6, Color::white());
        },
        {0.5f, 0.5f}, {40, 40, 40, 40});
}

}  // namespace content
