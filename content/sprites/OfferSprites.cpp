#include "content/sprites/OfferSprites.hpp"

#include <cmath>
#include <vector>

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Rect;
using eng::Vec2;

constexpr float pi = 3.14159265f;

Vec2 polar(Vec2 c, float r, float degrees) {
    const float a = degrees * pi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

/// The stage seen through the button: the menus' warm evening in small, so the dark figures read at
/// a glance; a dusk band above the glow, a low sun, and the ground along the bottom.
void paintScreen(Painter& p, Vec2 s) {
    const float r = s.y * 0.16f, ground = s.y * kOnlineGround, dusk = s.y * 0.58f;
    const Color upper = Color::hex(0xe98a5b);
    p.fillRoundedRect({0, 0, s.x, s.y}, r, look::glow);
    p.fillRoundedRect({0, dusk, s.x, s.y - dusk}, r, upper);
    p.fillRoundedRect({0, dusk, s.x, r}, 0, upper);
    p.fillCircle({s.x * 0.7f, ground + s.y * 0.04f}, s.y * 0.2f, Color::hex(0xffe2ad));
    // The ground: a flat top edge and the screen's round corners below.
    std::vector<Vec2> band{{0, ground}, {s.x, ground}};
    for (int i = 0; i <= 8; ++i) band.push_back(polar({s.x - r, r}, r, -90.0f * i / 8));
    for (int i = 0; i <= 8; ++i) band.push_back(polar({r, r}, r, -90 - 90.0f * i / 8));
    p.polygon(band, look::hillFar);
}

/// A short bow held at its grip (the pivot), its belly forward and its string straight behind.
void paintBow(Painter& p, Vec2 s) {
    const float width = s.x * 0.16f, radius = s.y * 0.46f;
    const Vec2 c{s.x * 0.88f - radius, s.y / 2};
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const float a = -62 + 124.0f * i / steps, b = -62 + 124.0f * (i + 1) / steps;
        p.line(polar(c, radius, a), polar(c, radius, b), width, Color::white());
    }
    p.line(polar(c, radius, -62), polar(c, radius, 62), width * 0.35f, Color::white());
}

void paintClock(Painter& p, Vec2 s) {
    const Vec2 c = s / 2;
    p.ring(c, s.x * 0.44f, s.x * 0.1f, Color::white());
    p.line(c, {c.x, c.y + s.y * 0.26f}, s.x * 0.09f, Color::white());
    p.line(c, {c.x + s.x * 0.19f, c.y}, s.x * 0.09f, Color::white());
}

}  // namespace

void registerOfferSprites() {
    eng::SpriteRegistry::addProcedural(sprite::onlineScreen, 136, 100, paintScreen);
    eng::SpriteRegistry::addProcedural(sprite::onlineBow, 32, 96, paintBow, {0.88f, 0.5f});
    eng::SpriteRegistry::addProcedural(sprite::clock, 64, 64, paintClock);
    // Round ends exactly as tall as a badge, so its ends stay half circles.
    eng::SpriteRegistry::addProcedural(sprite::badge, 40, 40,
                                       [](Painter& p, Vec2 s) {
                                           p.fillRoundedRect({0, 0, s.x, s.y}, s.y / 2, Color::white());
                                       },
                                       {0.5f, 0.5f}, {19, 19, 19, 19});
}

}  // namespace content
