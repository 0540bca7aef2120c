/*
 * Paints the shop's weapon icons on a square canvas and registers one for each row of a table that
 * pairs a fighter template's name with its painter. Long weapons are laid out through diag, which
 * turns distances along and across the rising diagonal into canvas points; the round and flat ones
 * measure from the centre. Shapes drawn later cover earlier ones. Registration builds its names
 * with the same weaponIcon that callers use, so the two cannot drift apart.
 */
#include "content/sprites/WeaponIcons.hpp"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/look/Look.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

constexpr int kSide = 128;
const Color kWhite = Color::white();

void poly(Painter& p, std::initializer_list<Vec2> points, Color c) {
    std::vector<Vec2> v(points);
    p.polygon(v, c);
}

/// The diagonal's frame: `along` from the lower-left corner towards the upper right, `across` to
/// its upper left.
Vec2 diag(float along, float across) {
    // k is both the sine and the cosine of 45 degrees. On the axis a tip can go to about 166
    // before it leaves the 128 square: diag(166, 0) is (127.4, 127.4).
    const float k = 0.70710678f;
    return {10 + (along - across) * k, 10 + (along + across) * k};
}

/// An arrowhead pointing up the diagonal, its point at `tip`.
void head(Painter& p, float tip, float length, float half, Color c, Color shade) {
    // The notch at 0.7 of the length sweeps the barbs back: with tip 158 and length 22 they end at
    // 136 and the notch lies at 142.6. The halves share the midline, the shaded one to the lower
    // right.
    poly(p, {diag(tip, 0), diag(tip - length, half), diag(tip - length * 0.7f, 0)}, c);
    poly(p, {diag(tip, 0), diag(tip - length * 0.7f, 0), diag(tip - length, -half)}, shade);
}

void paintBow(Painter& p, Vec2) {
    const Vec2 c{kSide * 0.46f, kSide * 0.54f};
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
        const float a = (-55 + 110.0f * i / steps + 45) * 3.14159265f / 180;
        const float b = (-55 + 110.0f * (i + 1) / steps + 45) * 3.14159265f / 180;
        p.line({c.x + 52 * std::cos(a), c.y + 52 * std::sin(a)},
               {c.x + 52 * std::cos(b), c.y + 52 * std::sin(b)}, 9, Color::hex(0x8a5630));
    }
    // The string's ends repeat the limits of the arc, -10 and 100 degrees, so a change to the
    // sweep above must be made here too.
    const float a0 = -10 * 3.14159265f / 180, a1 = 100 * 3.14159265f / 180;
    p.line({c.x + 52 * std::cos(a0), c.y + 52 * std::sin(a0)},
           {c.x + 52 * std::cos(a1), c.y + 52 * std::sin(a1)}, 2.5f, look::inkMuted);
    p.line(diag(14, 0), diag(150, 0), 6, kLimbColour);
    head(p, 158, 22, 10, look::metal, look::metalShade);
    for (float side : {1.0f, -1.0f}) p.line(diag(16, 0), diag(30, 9 * side), 6, look::fletching);
}

void paintSpear(Painter& p, Vec2) {
    p.line(diag(8, 0), diag(128, 0), 8, look::wood);
    p.line(diag(10, -2), diag(126, -2), 3, look::woodShade);
    head(p, 164, 40, 13, look::metalLight, look::metal);
    p.fillCircle(diag(122, 0), 7, look::fletching);
}

void paintSnowball(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    p.fillCircle({c.x + 3, c.y - 4}, 46, Color::hex(0x9cc7e0));
    p.fillCircle(c, 46, Color::hex(0xeef7ff));
    p.fillCircle({c.x - 16, c.y + 16}, 14, kWhite);
    for (Vec2 d : {Vec2{14, -12}, Vec2{-6, -24}, Vec2{24, 10}}) p.fillCircle(c + d, 4, Color::hex(0xc6e2f2));
}

void paintKnife(Painter& p, Vec2) {
    p.line(diag(14, 0), diag(52, 0), 16, Color::hex(0x3e2414));
    p.line(diag(54, -16), diag(54, 16), 8, look::metalShade);
    poly(p, {diag(58, -9), diag(150, -4), diag(164, 0), diag(58, 10)}, look::metalLight);
    poly(p, {diag(58, -9), diag(150, -4), diag(164, 0), diag(58, 0)}, look::metal);
}

void paintBigArrow(Painter& p, Vec2) {
    p.line(diag(12, 0), diag(128, 0), 13, kLimbColour);
    head(p, 166, 46, 22, look::metal, look::metalShade);
    for (float side : {1.0f, -1.0f}) {
        poly(p, {diag(12, 0), diag(22, 20 * side), diag(52, 20 * side), diag(44, 0)}, look::fletching);
    }
}

void paintMagicCard(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    auto card = [&](Vec2 at, float degrees, Color face) {
        const float r = degrees * 3.14159265f / 180;
        // u and v are the card's own axes turned by its tilt, so corner can place both the ink
        // card and the face 3 units inside it.
        const Vec2 u{std::cos(r), std::sin(r)}, v{-std::sin(r), std::cos(r)};
        auto corner = [&](float x, float y) { return at + u * x + v * y; };
        poly(p, {corner(-27, -38), corner(27, -38), corner(27, 38), corner(-27, 38)}, look::ink);
        poly(p, {corner(-24, -35), corner(24, -35), corner(24, 35), corner(-24, 35)}, face);
    };
    card({c.x - 16, c.y - 2}, 18, Color::hex(0xf3e9ff));
    card({c.x + 14, c.y + 2}, -12, kWhite);
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // The star sits on the second card's centre and takes its -12 degree tilt, so its first
        // point is at 78 degrees. Moving or turning that card means changing these numbers too.
        const float a = (90 + i * 36.0f - 12) * 3.14159265f / 180;
        const float r = i % 2 == 0 ? 18.0f : 8.0f;
        star.push_back({c.x + 14 + r * std::cos(a), c.y + 2 + r * std::sin(a)});
    }
    p.polygon(star, Color::hex(0x8e44ad));
}

void paintAxe(Painter& p, Vec2) {
    p.line(diag(10, 0), diag(150, 0), 10, look::wood);
    poly(p, {diag(112, 2), diag(136, 44), diag(158, 48), diag(150, 8)}, look::metal);
    poly(p, {diag(136, 44), diag(158, 48), diag(150, 8), diag(146, 30)}, look::metalLight);
}

void paintGrenade(Painter& p, Vec2 s) {
    // The body is lowered by 8 to make room for the neck and the ring, whose radius of 11 around y
    // 108 reaches 119.
    const Vec2 c{s.x / 2, s.y / 2 - 8};
    const Color green = Color::hex(0x4b6b2a), light = Color::hex(0x6f9440);
    p.fillCircle(c, 40, green);
    p.fillCircle({c.x - 12, c.y + 12}, 16, light);
    // At 20 from the centre the disc still reaches 34.6 up and down, so grooves of 34 stay within
    // it.
    for (float x : {-20.0f, 0.0f, 20.0f})
        p.line({c.x + x, c.y - 34}, {c.x + x, c.y + 34}, 3, Color::hex(0x34491c));
    p.fillRoundedRect({c.x - 14, c.y + 36, 28, 16}, 4, look::metal);
    p.ring({c.x + 24, c.y + 52}, 11, 4, look::metalLight);
    p.line({c.x + 8, c.y + 48}, {c.x + 30, c.y + 20}, 6, look::metalShade);
}

struct Icon {
    const char* resourceName;
    eng::SpriteRegistry::Paint paint;
};

const Icon kIcons[] = {
    {"Bowman", paintBow},
    {"Spearman", paintSpear},
    {"Snowboy", paintSnowball},
    {"StickmanKnife", paintKnife},
    {"StickmanBigArrow", paintBigArrow},
    {"StickmanMagicCard", paintMagicCard},
    {"StickmanAxe", paintAxe},
    {"StickmanGrenade", paintGrenade},
};

}  // namespace

std::string weaponIcon(std::string_view resourceName) {
    // The table is not consulted: a template without a row in kIcons still gets a name, but
    // registerWeaponIcons adds no picture for it.
    return "shop.weapon." + std::string(resourceName);
}

void registerWeaponIcons() {
    for (const Icon& icon : kIcons)
        eng::SpriteRegistry::addProcedural(weaponIcon(icon.resourceName), kSide, kSide, icon.paint);
}

}  // namespace content
