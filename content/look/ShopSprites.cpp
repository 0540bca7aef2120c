/*
 * Draws the shop's icons from plain shapes and hands each painter to the sprite registry under its
 * name. A painter gets the canvas size and works back to front, so later shapes cover earlier
 * ones. Coordinates run upwards: a larger y is higher in the picture. The item icons use fixed
 * offsets or radii that suit a 128 canvas, while the simpler white marks are placed by fractions
 * of the size.
 */
#include "content/look/ShopSprites.hpp"

#include <cmath>
#include <vector>

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

const Color white = Color::white();

/// The point `r` from `c` in the direction `degrees`.
Vec2 toward(Vec2 c, float r, float degrees) {
    return c + Vec2::fromAngle(degrees) * r;
}

// The same heart is painted twice, the red one smaller, so the dark one is left as a rim: lobes of
// radius 30 against 24, lower tip at 52 against 42 below the centre.
void paintHeart(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    const Color dark = Color::hex(0xb8283a), red = Color::hex(0xec4a5c);
    p.fillCircle({c.x - 24, c.y + 16}, 30, dark);
    p.fillCircle({c.x + 24, c.y + 16}, 30, dark);
    const Vec2 point[] = {{c.x - 52, c.y + 6}, {c.x + 52, c.y + 6}, {c.x, c.y - 52}};
    p.polygon(point, dark);
    p.fillCircle({c.x - 24, c.y + 18}, 24, red);
    p.fillCircle({c.x + 24, c.y + 18}, 24, red);
    const Vec2 inner[] = {{c.x - 46, c.y + 10}, {c.x + 46, c.y + 10}, {c.x, c.y - 42}};
    p.polygon(inner, red);
    p.fillCircle({c.x - 30, c.y + 28}, 8, {1, 1, 1, 0.55f});
}

/// A shield's outline, `w` wide from its centre, flat on top and pointed below.
std::vector<Vec2> shieldOutline(Vec2 c, float w, float top, float bottom) {
    // `w` is half the width, so 48 gives a shield 96 across. `bottom` is a positive distance
    // downwards, and the sides turn inwards at a fixed 4 above the centre.
    return {{c.x - w, c.y + top},
            {c.x + w, c.y + top},
            {c.x + w, c.y + 4},
            {c.x, c.y - bottom},
            {c.x - w, c.y + 4}};
}

void paintShield(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    p.polygon(shieldOutline(c, 48, 50, 58), look::secondaryDark);
    p.polygon(shieldOutline(c, 38, 40, 44), look::secondary);
    p.line({c.x, c.y + 36}, {c.x, c.y - 32}, 8, {1, 1, 1, 0.7f});
    p.line({c.x - 28, c.y + 12}, {c.x + 28, c.y + 12}, 8, {1, 1, 1, 0.7f});
}

void paintFreeze(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    const Color ice = Color::hex(0x8fe3ff), deep = look::diamondDark;
    p.fillCircle(c, 60, deep.withAlpha(0.35f));
    for (int i = 0; i < 6; ++i) {
        // Arms stand 60 degrees apart from straight up: 90, 150 and so on to 390, which is 30
        // again.
        const float a = 90 + i * 60.0f;
        p.line(c, toward(c, 50, a), 9, ice);
        // Each barb leaves its arm 30 out and ends about 41 along it and 11 to the side, short of
        // the arm's tip at 50.
        p.line(toward(c, 30, a), toward(toward(c, 30, a), 16, a + 45), 7, ice);
        p.line(toward(c, 30, a), toward(toward(c, 30, a), 16, a - 45), 7, ice);
    }
    p.fillCircle(c, 10, white);
}

void paintSuperArrow(Painter& p, Vec2 s) {
    // A charged arrow: a gold glow behind it, the shaft and head in the fighters' ink, warm fletching
    // and two streaks of its speed.
    const Vec2 c{s.x / 2, s.y / 2};
    p.fillCircle(c, 56, look::coin.withAlpha(0.3f));
    p.fillCircle(c, 38, look::coin.withAlpha(0.45f));
    const Vec2 tail{s.x * 0.22f, s.y * 0.22f}, tip{s.x * 0.8f, s.y * 0.8f};
    p.line(tail, tip, 9, look::figure);
    // The two rear corners mirror each other across the diagonal, so the head sits straight on the
    // shaft only while the canvas is square.
    const Vec2 head[] = {{tip.x + 8, tip.y + 8}, {tip.x - 24, tip.y - 2}, {tip.x - 2, tip.y - 24}};
    p.polygon(head, look::figure);
    // Fletching: two pairs of feathers swept back from the shaft.
    const Vec2 back{-0.707f, -0.707f}, side{-0.707f, 0.707f};
    for (float along : {8.0f, 22.0f}) {
        const Vec2 at{tail.x + along * 0.707f, tail.y + along * 0.707f};
        for (float sign : {1.0f, -1.0f})
            p.line(at, {at.x + back.x * 14 + side.x * 12 * sign, at.y + back.y * 14 + side.y * 12 * sign}, 7,
                   look::accent);
    }
}

void paintPlus(Painter& p, Vec2 s) {
    p.line({s.x * 0.5f, s.y * 0.22f}, {s.x * 0.5f, s.y * 0.78f}, 20, white);
    p.line({s.x * 0.22f, s.y * 0.5f}, {s.x * 0.78f, s.y * 0.5f}, 20, white);
}

void paintVideo(Painter& p, Vec2 s) {
    p.fillRoundedRect({s.x * 0.08f, s.y * 0.2f, s.x * 0.84f, s.y * 0.6f}, 16, white);
    // The corners' x values average 0.5, which centres the triangle's weight though its box sits
    // right of the middle.
    const Vec2 play[] = {{s.x * 0.42f, s.y * 0.34f}, {s.x * 0.42f, s.y * 0.66f}, {s.x * 0.66f, s.y * 0.5f}};
    p.polygon(play, look::ink);
}

void paintLock(Painter& p, Vec2 s) {
    p.ring({s.x / 2, s.y * 0.6f}, s.x * 0.24f, s.x * 0.09f, white);
    // The body reaches up to 0.56 of the height and hides the ring's lower part, leaving an arch
    // as the shackle, so it must come after the ring.
    p.fillRoundedRect({s.x * 0.2f, s.y * 0.1f, s.x * 0.6f, s.y * 0.46f}, s.x * 0.08f, white);
    p.fillCircle({s.x / 2, s.y * 0.36f}, s.x * 0.07f, look::ink);
    p.line({s.x / 2, s.y * 0.36f}, {s.x / 2, s.y * 0.22f}, s.x * 0.07f, look::ink);
}

void paintTick(Painter& p, Vec2 s) {
    p.line({s.x * 0.2f, s.y * 0.5f}, {s.x * 0.42f, s.y * 0.26f}, s.x * 0.14f, white);
    p.line({s.x * 0.42f, s.y * 0.26f}, {s.x * 0.82f, s.y * 0.72f}, s.x * 0.14f, white);
}

}  // namespace

void registerShopSprites() {
    using eng::SpriteRegistry;
    // The heart reaches 54 from its centre and the frost disc 60, within the 64 a 128 canvas
    // allows; a smaller canvas would cut them off.
    SpriteRegistry::addProcedural(sprite::health, 128, 128, paintHeart);
    SpriteRegistry::addProcedural(sprite::shieldItem, 128, 128, paintShield);
    SpriteRegistry::addProcedural(sprite::freeze, 128, 128, paintFreeze);
    SpriteRegistry::addProcedural(sprite::superArrow, 128, 128, paintSuperArrow);
    SpriteRegistry::addProcedural(sprite::plus, 128, 128, paintPlus);
    SpriteRegistry::addProcedural(sprite::video, 128, 128, paintVideo);
    SpriteRegistry::addProcedural(sprite::lock, 128, 128, paintLock);
    SpriteRegistry::addProcedural(sprite::tick, 128, 128, paintTick);
}

}  // namespace content
