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
constexpr Color kGold = Color::hex(0xf5c542);
constexpr Color kGoldDark = Color::hex(0xb8860b);
constexpr Color kBronze = Color::hex(0xc08a3e);
constexpr Color kBronzeDark = Color::hex(0x7a5320);
constexpr Color kInk = Color::hex(0x111111);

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

void registerBossSprites() {
    // A crown of five points, each tipped with a ball, a band of gems.
    add("boss.crown", 96, 64, [](Painter& p, Vec2) {
        poly(p, {{6, 4}, {90, 4}, {94, 46}, {76, 26}, {66, 54}, {48, 24}, {30, 54}, {20, 26}, {2, 46}},
             kGold);
        for (Vec2 tip : {Vec2{2, 48}, Vec2{30, 56}, Vec2{66, 56}, Vec2{94, 48}}) p.fillCircle(tip, 5, kGold);
        p.fillRoundedRect({4, 2, 88, 14}, 4, kGoldDark);
        for (float x : {20.0f, 48.0f, 76.0f}) p.fillCircle({x, 9}, 4.5f, Color::hex(0xd32f2f));
    });
    // A knitted cap with a bobble and a folded brim (white; the image colours it).
    add("boss.beanie", 80, 72, [](Painter& p, Vec2) {
        p.fillRoundedRect({6, 10, 68, 44}, 30, kWhite);
        p.fillRoundedRect({2, 4, 76, 16}, 6, Color::hex(0xdddddd));
        p.fillCircle({40, 60}, 10, kWhite);
    });
    // A bronze helmet with a cheek guard and an eye opening at the front.
    add("boss.helmet", 80, 88, [](Painter& p, Vec2) {
        p.fillRoundedRect({6, 4, 66, 78}, 28, kBronze);
        poly(p, {{44, 40}, {78, 40}, {78, 52}, {58, 52}, {56, 16}, {46, 16}}, kInk);
        p.fillRoundedRect({38, 50, 42, 6}, 3, kBronzeDark);
        p.ring({38, 46}, 34, 3, kBronzeDark);
    });
    // The helmet's crest of horsehair, front to back (white; the image colours it).
    add("boss.crest", 112, 48, [](Painter& p, Vec2) {
        poly(p, {{96, 4}, {104, 16}, {92, 34}, {64, 44}, {32, 44}, {8, 36}, {2, 20}, {14, 4}}, kWhite);
        for (float x : {24.0f, 44.0f, 64.0f, 84.0f}) p.line({x, 6}, {x - 6, 40}, 2, Color::hex(0xcccccc));
    });
    // A round shield with a rim and a boss in the middle (white face; the image colours it).
    add("boss.shield", 96, 96, [](Painter& p, Vec2) {
        p.fillCircle({48, 48}, 46, Color::hex(0xbdbdbd));
        p.fillCircle({48, 48}, 38, kWhite);
        p.ring({48, 48}, 26, 4, Color::hex(0xbdbdbd));
        p.fillCircle({48, 48}, 10, Color::hex(0x9e9e9e));
    });
    // A jackal's head: tall ears, a long snout to the front, a gold collar.
    add("boss.jackal", 96, 112, [](Painter& p, Vec2) {
        poly(p, {{22, 60}, {26, 110}, {42, 70}}, kInk);
        poly(p, {{40, 64}, {50, 108}, {60, 66}}, kInk);
        p.fillCircle({42, 46}, 30, kInk);
        poly(p, {{54, 58}, {94, 40}, {94, 30}, {56, 24}}, kInk);
        p.fillCircle({56, 54}, 4, kGold);
        p.fillRoundedRect({14, 8, 56, 12}, 5, kGold);
        p.fillRoundedRect({16, 20, 52, 5}, 2, Color::hex(0x1565c0));
    });
    // Flying goggles: two round lenses on a strap.
    add("boss.goggles", 80, 40, [](Painter& p, Vec2) {
        p.fillRoundedRect({0, 14, 80, 10}, 4, Color::hex(0x4e342e));
        for (float x : {38.0f, 62.0f}) {
            p.fillCircle({x, 20}, 13, Color::hex(0x3e2723));
            p.fillCircle({x, 20}, 9, Color::hex(0x80deea));
            p.fillCircle({x - 3, 23}, 3, kWhite);
        }
    });
    // A miner's hard hat with a lamp at the front.
    add("boss.minerHelm", 96, 64, [](Painter& p, Vec2) {
        p.fillRoundedRect({12, 10, 68, 48}, 26, Color::hex(0xfbc02d));
        p.fillRoundedRect({2, 6, 92, 12}, 6, Color::hex(0xf9a825));
        p.fillRoundedRect({42, 12, 6, 42}, 2, Color::hex(0xf57f17));
        p.fillRoundedRect({70, 22, 18, 20}, 6, Color::hex(0x424242));
        p.fillCircle({86, 32}, 8, Color::hex(0xfff59d));
    });
    // A blade of light with its dark hilt: a soft glow around a white core.
    add("boss.saber", 32, 160, [](Painter& p, Vec2) {
        p.capsule({16, 50}, {16, 150}, 14, Color{0.3f, 0.9f, 1.0f, 0.35f});
        p.capsule({16, 50}, {16, 150}, 8, Color::hex(0x40e0ff));
        p.capsule({16, 52}, {16, 148}, 3.5f, kWhite);
        p.fillRoundedRect({8, 2, 16, 46}, 4, Color::hex(0x37474f));
        p.fillRoundedRect({4, 40, 24, 8}, 3, Color::hex(0x90a4ae));
    });
    // A tall black hat with a red band.
    add("boss.topHat", 80, 96, [](Painter& p, Vec2) {
        p.fillRoundedRect({0, 4, 80, 12}, 6, kInk);
        p.fillRoundedRect({14, 10, 52, 82}, 6, kInk);
        p.fillRoundedRect({14, 18, 52, 12}, 0, Color::hex(0xc62828));
        p.fillRoundedRect({20, 80, 6, 10}, 2, Color::hex(0x424242));
    });
}

}  // namespace content
