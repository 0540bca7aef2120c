#include "content/sprites/SkinSprites.hpp"

#include <initializer_list>
#include <vector>

#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kSteel = Color::hex(0x9aa8b5);
constexpr Color kSteelDark = Color::hex(0x5b6874);

void add(const char* name, int w, int h, eng::SpriteRegistry::Paint paint) {
    eng::SpriteRegistry::addProcedural(name, w, h, std::move(paint));
}

void poly(Painter& p, std::initializer_list<Vec2> points, Color c) {
    std::vector<Vec2> v(points);
    p.polygon(v, c);
}

}  // namespace

void registerSkinSprites() {
    // A floppy hat leaning back, with a fur brim and a bobble.
    add("skin.santaHat", 96, 80, [](Painter& p, Vec2) {
        poly(p, {{14, 18}, {84, 18}, {58, 62}, {20, 70}}, Color::hex(0xd32f2f));
        p.fillCircle({16, 68}, 10, kWhite);
        p.fillRoundedRect({6, 4, 84, 20}, 10, kWhite);
    });
    // A full beard under the mouth (white; the image colours it).
    add("skin.beard", 64, 64, [](Painter& p, Vec2) {
        poly(p, {{4, 60}, {60, 60}, {52, 24}, {32, 2}, {12, 24}}, kWhite);
    });
    // A round cap with a long visor and an X on the front.
    add("skin.cap", 96, 56, [](Painter& p, Vec2) {
        p.fillRoundedRect({52, 6, 44, 12}, 6, Color::hex(0x0d1b40));
        p.fillCircle({44, 14}, 34, Color::hex(0x3f8efc));
        p.fillRoundedRect({0, 0, 96, 12}, 0, Color::hex(0x3f8efc));
        p.line({46, 20}, {62, 40}, 5, kWhite);
        p.line({62, 20}, {46, 40}, 5, kWhite);
    });
    // A tall crooked hat with a wide brim and a buckle band.
    add("skin.witchHat", 96, 112, [](Painter& p, Vec2) {
        poly(p, {{24, 14}, {72, 14}, {58, 70}, {20, 108}, {40, 66}}, Color::hex(0x2a0d3e));
        p.fillRoundedRect({0, 4, 96, 14}, 7, Color::hex(0x2a0d3e));
        p.fillRoundedRect({26, 16, 44, 10}, 0, Color::hex(0xf2a65a));
    });
    // A cloak hanging from the shoulders down the back (white; the image colours it).
    add("skin.cape", 64, 128, [](Painter& p, Vec2) {
        poly(p, {{40, 126}, {62, 126}, {64, 40}, {52, 0}, {8, 4}, {0, 12}, {30, 80}}, kWhite);
    });
    // A knight's helm: a dome with a visor slit and a plume.
    add("skin.helm", 80, 96, [](Painter& p, Vec2) {
        p.fillRoundedRect({10, 4, 60, 70}, 24, kSteel);
        p.fillRoundedRect({40, 34, 30, 7}, 0, kSteelDark);
        p.ring({40, 39}, 32, 4, kSteelDark);
        poly(p, {{30, 70}, {44, 72}, {20, 94}, {4, 90}}, Color::hex(0xc62828));
    });
    // A rounded plate with rivets.
    add("skin.plate", 64, 48, [](Painter& p, Vec2) {
        p.fillRoundedRect({2, 2, 60, 44}, 16, kSteel);
        p.strokeRoundedRect({2, 2, 60, 44}, 16, 4, kSteelDark);
        for (float x : {16.0f, 32.0f, 48.0f}) p.fillCircle({x, 24}, 3.5f, kSteelDark);
    });
    // A wide-brimmed hat with a pinched crown and a band.
    add("skin.cowboyHat", 112, 64, [](Painter& p, Vec2) {
        p.fillRoundedRect({0, 4, 112, 14}, 7, Color::hex(0x8d5a2b));
        p.fillRoundedRect({28, 12, 56, 46}, 14, Color::hex(0x8d5a2b));
        p.fillRoundedRect({28, 16, 56, 9}, 0, Color::hex(0x3e2414));
    });
    // A neckerchief tied at the front (white; the image colours it).
    add("skin.scarf", 64, 48, [](Painter& p, Vec2) {
        poly(p, {{0, 44}, {64, 44}, {40, 2}}, kWhite);
    });
    // A round iron helmet with two curved horns and a nose guard.
    add("skin.hornHelm", 128, 80, [](Painter& p, Vec2) {
        constexpr Color horn = Color::hex(0xefe6d2);
        poly(p, {{36, 24}, {28, 34}, {8, 58}, {2, 78}, {20, 52}}, horn);
        poly(p, {{92, 24}, {100, 34}, {120, 58}, {126, 78}, {108, 52}}, horn);
        p.fillCircle({64, 20}, 34, kSteelDark);
        p.fillRoundedRect({28, 0, 72, 22}, 0, kSteelDark);
        p.fillRoundedRect({26, 14, 76, 10}, 0, Color::hex(0xb8860b));
        p.fillRoundedRect({58, 0, 12, 16}, 0, Color::hex(0xb8860b));
    });
    // A ragged shirt over the trunk, torn at the hem (white; the image colours it).
    add("skin.tornShirt", 64, 96, [](Painter& p, Vec2) {
        poly(p, {{6, 92}, {58, 92}, {62, 20}, {52, 2}, {44, 16}, {34, 4}, {24, 18}, {14, 6}, {2, 22}}, kWhite);
        p.fillCircle({22, 54}, 7, Color::hex(0x558b2f));
        p.fillCircle({44, 70}, 5, Color::hex(0x558b2f));
    });
    // A hood over the head with a web of fine lines.
    add("skin.webMask", 80, 80, [](Painter& p, Vec2) {
        constexpr Color line = Color::hex(0xcfd8dc);
        p.fillCircle({40, 40}, 38, Color::hex(0x263238));
        for (float r : {12.0f, 22.0f, 32.0f}) p.ring({40, 40}, r, 1.6f, line);
        for (int i = 0; i < 8; ++i) {
            Vec2 d = Vec2::fromAngle(22.5f + 45.0f * float(i)) * 37;
            p.line({40, 40}, Vec2{40, 40} + d, 1.6f, line);
        }
        p.fillRoundedRect({44, 36, 28, 9}, 4, Color::hex(0xeceff1));
    });
    // A bucket helmet with an amber visor.
    add("skin.ironHelm", 80, 88, [](Painter& p, Vec2) {
        p.fillRoundedRect({6, 2, 68, 80}, 26, Color::hex(0x8a8f99));
        p.fillRoundedRect({38, 38, 36, 12}, 5, Color::hex(0xffb300));
        p.fillRoundedRect({30, 6, 6, 30}, 0, Color::hex(0x5b6874));
    });
    // A breastplate of stacked bands.
    add("skin.chestPlate", 64, 96, [](Painter& p, Vec2) {
        p.fillRoundedRect({2, 2, 60, 92}, 20, Color::hex(0x8a8f99));
        for (float y : {28.0f, 52.0f, 76.0f}) p.fillRoundedRect({6, y, 52, 4}, 0, Color::hex(0x5b6874));
    });
    // A swollen muscle: a fat capsule (white; the image colours it).
    add("skin.bulk", 96, 48, [](Painter& p, Vec2 size) {
        p.capsule({24, 24}, {size.x - 24, 24}, 22, kWhite);
    });
    // A band tied round the head or waist (white; the image colours it).
    add("skin.band", 64, 16, [](Painter& p, Vec2) {
        p.fillRoundedRect({0, 2, 64, 12}, 5, kWhite);
    });
}

}  // namespace content
