/*
 * Draws the pictures of the shop's skills and maps each SkillLook to its picture record. The
 * registration function supplies the painted sprites, and the lookup returns a record that refers
 * to one of them by name, so the names in the table and in the registration must agree. The
 * painters mix the picture's size with fixed pixel positions, so a new registered size also calls
 * for new coordinates. Those that share a name with a projectile painter are separate functions,
 * kept apart by the unnamed namespaces.
 */
#include "content/sprites/ShopSkillPictures.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/look/Look.hpp"
#include "content/sprites/WeaponSprites.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

constexpr float kDegrees = 3.14159265f / 180;

void poly(Painter& p, std::initializer_list<Vec2> points, Color c) {
    std::vector<Vec2> v(points);
    p.polygon(v, c);
}

// The point at a distance and an angle from another; degrees run counterclockwise from the right.
Vec2 toward(Vec2 from, float length, float degrees) {
    return {from.x + length * std::cos(degrees * kDegrees), from.y + length * std::sin(degrees * kDegrees)};
}

/// A small arrow from `tail` along `degrees`: dark shaft, steel head, red vanes.
void smallArrow(Painter& p, Vec2 tail, float length, float degrees, float width) {
    const Vec2 tip = toward(tail, length, degrees);
    // The head takes the last 3.2 widths of the length. With length 140 and width 6 the shaft
    // stops at 120.8 and the head fills the rest, 18 across at its base.
    const Vec2 neck = toward(tail, length - width * 3.2f, degrees);
    for (float side : {1.0f, -1.0f})
        p.line(toward(tail, width * 2.5f, degrees),
               toward(toward(tail, width * 0.4f, degrees), width * 1.6f, degrees + 90 * side), width * 0.9f,
               look::fletching);
    // Painted after the vanes so that it covers their roots. Each vane sweeps back from 2.5 widths
    // along the shaft to 0.4.
    p.line(tail, neck, width, look::figure);
    poly(p, {toward(neck, width * 1.5f, degrees + 90), tip, toward(neck, width * 1.5f, degrees - 90)},
         look::metalLight);
}

void paintGift(Painter& p, Vec2 s) {
    const Color red = Color::hex(0xd83a3a), deep = Color::hex(0x9e2227), gold = look::coin;
    p.fillRoundedRect({18, 8, s.x - 36, 74}, 6, red);
    p.fillRoundedRect({10, 78, s.x - 20, 22}, 6, deep);
    p.fillRoundedRect({s.x / 2 - 8, 8, 16, 92}, 0, gold);
    p.fillRoundedRect({10, 84, s.x - 20, 10}, 0, gold);
    for (float side : {-1.0f, 1.0f}) p.ring({s.x / 2 + side * 17, 110}, 14, 6, gold);
    // The knot covers the place where the two loops meet, so it comes last.
    p.fillCircle({s.x / 2, 104}, 8, look::coinDark);
}

void paintFan(Painter& p, Vec2 s) {
    const Vec2 tail{12, s.y / 2};
    // All five arrows start at one tail point. The outermost tips end 52 pixels above and below
    // the middle, inside the 64 available.
    for (float degrees : {-22.0f, -11.0f, 0.0f, 11.0f, 22.0f}) smallArrow(p, tail, s.x - 20, degrees, 6);
}

void paintFire(Painter& p, Vec2 s) {
    const Vec2 c{s.x - 44, s.y / 2};
    const Color orange = Color::hex(0xff7a1a), yellow = Color::hex(0xffc83d);
    // The two tails have their bases on the ball's vertical axis, at most 34 from its centre, so
    // the ball of radius 38 must follow to hide them.
    poly(p, {{4, c.y + 8}, {c.x, c.y + 34}, {c.x, c.y - 34}}, orange.withAlpha(0.55f));
    poly(p, {{24, c.y - 10}, {c.x, c.y + 24}, {c.x, c.y - 30}}, orange.withAlpha(0.7f));
    p.fillCircle(c, 38, orange);
    // Each inner disc is shifted further right, which puts the hottest part at the front.
    p.fillCircle({c.x + 4, c.y}, 26, yellow);
    p.fillCircle({c.x + 8, c.y + 2}, 13, Color::hex(0xfff3c4));
}

void paintLance(Painter& p, Vec2 s) {
    const float y = s.y / 2;
    p.line({12, y}, {s.x - 64, y}, 12, look::wood);
    p.line({12, y - 3}, {s.x - 64, y - 3}, 4, look::woodShade);
    // The head starts 6 pixels before the shaft's end and covers it.
    poly(p, {{s.x - 70, y + 12}, {s.x - 2, y}, {s.x - 70, y - 12}}, look::metalLight);
    poly(p, {{s.x - 70, y}, {s.x - 2, y}, {s.x - 70, y - 12}}, look::metal);
    poly(p, {{36, y + 18}, {70, y + 6}, {70, y - 6}, {36, y - 18}}, look::metal);
    p.fillRoundedRect({s.x - 120, y + 6, 30, 14}, 3, look::fletching);
}

void paintGun(Painter& p, Vec2 s) {
    p.fillRoundedRect({46, 44, s.x - 50, 16}, 4, look::metalShade);
    p.fillRoundedRect({46, 52, s.x - 56, 6}, 2, look::metalLight);
    // The drum hides the barrel's rear end, and the grip then overlaps the drum.
    p.fillCircle({54, 46}, 18, look::metal);
    p.ring({54, 46}, 18, 3, look::metalShade);
    poly(p, {{30, 52}, {50, 40}, {34, 4}, {14, 10}}, Color::hex(0x6d4c2f));
    p.ring({62, 30}, 10, 3, look::metalShade);
}

void paintAxe(Painter& p, Vec2 s) {
    p.line({s.x / 2 - 6, 10}, {s.x / 2 - 6, s.y - 12}, 12, look::wood);
    poly(p,
         {{s.x / 2 - 2, s.y - 10},
          {s.x - 14, s.y - 2},
          {s.x - 2, s.y - 40},
          {s.x - 14, s.y - 70},
          {s.x / 2 - 2, s.y - 54}},
         look::metal);
    poly(p, {{s.x - 14, s.y - 2}, {s.x - 2, s.y - 40}, {s.x - 14, s.y - 70}, {s.x - 22, s.y - 40}},
         look::metalLight);
}

void paintPoison(Painter& p, Vec2 s) {
    // Six pixels above the middle, which leaves space for the drops: at a height of 56 the line is
    // at 34, the drops span 9 to 19 and the head reaches 50.
    const float y = s.y / 2 + 6;
    const Color green = Color::hex(0x7ad13a), dark = Color::hex(0x2e5d1f);
    for (float x : {70.0f, 110.0f, 150.0f}) p.fillCircle({x, y - 20}, 5, green.withAlpha(0.8f));
    poly(p, {{10, y + 14}, {44, y}, {10, y - 14}}, green);
    p.line({14, y}, {s.x - 60, y}, 9, dark);
    poly(p, {{s.x - 66, y + 16}, {s.x - 2, y}, {s.x - 66, y - 16}}, green);
}

void paintWeb(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    const Color silk = Color::hex(0xf4f4f4);
    // Spokes every 45 degrees, turned by 10. The threads below run from one spoke's angle (10) to
    // the next (55), so the offset must change in both places.
    for (int i = 0; i < 8; ++i) p.line(c, toward(c, 60, i * 45.0f + 10), 4, silk);
    for (float r : {18.0f, 36.0f, 54.0f})
        for (int i = 0; i < 8; ++i)
            p.line(toward(c, r, i * 45.0f + 10), toward(c, r, i * 45.0f + 55), 3, silk);
}

void paintLaser(Painter& p, Vec2 s) {
    const float y = s.y / 2;
    const Color red = Color::hex(0xff3b5c);
    // Three strokes along one line, each narrower and shorter than the last: 28, 16 and 6.4 pixels
    // wide at a height of 32.
    p.line({4, y}, {s.x - 4, y}, s.y - 4, red.withAlpha(0.35f));
    p.line({6, y}, {s.x - 6, y}, s.y * 0.5f, red);
    p.line({8, y}, {s.x - 8, y}, s.y * 0.2f, Color::hex(0xffe3e8));
}

void paintBoulder(Painter& p, Vec2) {
    const Color stone = Color::hex(0x8d8578), shade = Color::hex(0x615a50);
    // Both outlines are fixed pixel positions for a 128 x 128 picture; the second lies inside the
    // first and leaves a shaded border.
    poly(p, {{20, 40}, {40, 14}, {86, 8}, {116, 34}, {120, 78}, {96, 112}, {50, 118}, {14, 90}}, shade);
    poly(p, {{26, 44}, {44, 22}, {84, 16}, {108, 38}, {110, 76}, {90, 104}, {52, 108}, {22, 86}}, stone);
    poly(p, {{40, 80}, {60, 96}, {82, 92}, {64, 74}}, Color::hex(0xb3ab9e));
    p.line({70, 40}, {92, 60}, 4, shade);
}

// Indexed by the value of SkillLook, so the rows must keep the enum's order. The first row borrows
// the plain arrow's sprite and measures, and that sprite is not registered below.
const std::array<SkillPicture, 11> kPictures{{
    {kArrowSprite, kArrowLength, kArrowThickness, 45},  // None: a plain arrow
    {"shopSkill.gift", 30, 30, 0},
    {"shopSkill.fan", 80, 64, 30},
    {"shopSkill.fire", 60, 36, 30},
    {"shopSkill.lance", 110, 18, 45},
    {"shopSkill.gun", 34, 22, 0},
    {"shopSkill.axe", 34, 34, 0},
    {"shopSkill.poison", 96, 24, 40},
    {"shopSkill.web", 48, 48, 0},
    {"shopSkill.laser", 260, 16, 40},
    {"shopSkill.boulder", 48, 48, 0},
}};

}  // namespace

// The reference points into the static table, so it stays valid. A value beyond the last row makes
// at() throw std::out_of_range.
const SkillPicture& skillPicture(SkillLook skill) {
    return kPictures.at(static_cast<std::size_t>(skill));
}

// These sizes are the painters' pixels and are separate from the measures in the table: the fan is
// painted at 160 x 128 and listed as 80 x 64.
void registerShopSkillPictures() {
    using eng::SpriteRegistry;
    SpriteRegistry::addProcedural("shopSkill.gift", 128, 128, paintGift);
    SpriteRegistry::addProcedural("shopSkill.fan", 160, 128, paintFan);
    SpriteRegistry::addProcedural("shopSkill.fire", 160, 96, paintFire);
    SpriteRegistry::addProcedural("shopSkill.lance", 256, 40, paintLance);
    SpriteRegistry::addProcedural("shopSkill.gun", 128, 80, paintGun);
    SpriteRegistry::addProcedural("shopSkill.axe", 128, 128, paintAxe);
    SpriteRegistry::addProcedural("shopSkill.poison", 224, 56, paintPoison);
    SpriteRegistry::addProcedural("shopSkill.web", 128, 128, paintWeb);
    SpriteRegistry::addProcedural("shopSkill.laser", 256, 32, paintLaser);
    SpriteRegistry::addProcedural("shopSkill.boulder", 128, 128, paintBoulder);
}

}  // namespace content
