/*
 * Paints the medals, the target and the padlock and registers their painters under fixed names.
 * One painter serves the four visible medals, driven by a small record of colours, while the two
 * icons have a painter each. Coordinates grow upwards and are nearly all fractions of the
 * picture's size. Shapes cover what was painted before them, so the order of the calls decides
 * what shows.
 */
#include "content/sprites/LevelSprites.hpp"

#include <cmath>
#include <vector>

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

constexpr float pi = 3.14159265f;
constexpr Color kWhite = Color::white();

Vec2 polar(Vec2 c, float r, float degrees) {
    const float a = degrees * pi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

void star(Painter& p, Vec2 c, float outer, float inner, Color colour) {
    std::vector<Vec2> points;
    // Outer and inner corners take turns every 36 degrees: 0 is an outer one at 90 (straight up),
    // 1 an inner one at 126. That gives five points.
    for (int i = 0; i < 10; ++i) points.push_back(polar(c, i % 2 == 0 ? outer : inner, 90 + i * 36.0f));
    p.polygon(points, colour);
}

/// A medal on its ribbon: two ribbon tails above a rimmed disc carrying the medal's mark.
struct Medal {
    Color face, rim, ribbon;
    bool crosshair;  ///< the headshot medal's mark instead of a star
};

void paintMedal(Painter& p, Vec2 s, const Medal& m) {
    const Vec2 c{s.x / 2, s.y * 0.4f};
    const float r = s.x * 0.34f;
    std::vector<Vec2> left{
        {s.x * 0.22f, s.y}, {s.x * 0.44f, s.y}, {s.x * 0.58f, c.y + r * 0.6f}, {s.x * 0.38f, c.y + r * 0.6f}};
    std::vector<Vec2> right{
        {s.x * 0.78f, s.y}, {s.x * 0.56f, s.y}, {s.x * 0.42f, c.y + r * 0.6f}, {s.x * 0.62f, c.y + r * 0.6f}};
    // The tails end 0.6 of the radius above the disc's centre, so the disc must come after them to
    // hide those ends. They cross just above it, where the darker right tail lies on top.
    p.polygon(left, m.ribbon);
    p.polygon(right, Color{m.ribbon.r * 0.8f, m.ribbon.g * 0.8f, m.ribbon.b * 0.8f, 1});
    p.fillCircle(c, r, m.rim);
    // Two pixels higher than the rim, which leaves more rim below: at 128 wide, radii of 43.5 and
    // 36.6 leave about 5 above and 9 below.
    p.fillCircle({c.x, c.y + 2}, r * 0.84f, m.face);
    p.ring({c.x, c.y + 2}, r * 0.64f, r * 0.07f, m.rim);
    if (m.crosshair) {
        p.ring({c.x, c.y + 2}, r * 0.36f, r * 0.1f, kWhite);
        for (int i = 0; i < 4; ++i)
            p.line(polar({c.x, c.y + 2}, r * 0.2f, i * 90.0f), polar({c.x, c.y + 2}, r * 0.58f, i * 90.0f),
                   r * 0.1f, kWhite);
    } else {
        star(p, {c.x, c.y + 2}, r * 0.46f, r * 0.2f, m.rim);
    }
    p.fillCircle({c.x - r * 0.42f, c.y + r * 0.42f}, r * 0.12f, {1, 1, 1, 0.55f});
}

void paintTarget(Painter& p, Vec2 s) {
    const Vec2 c{s.x / 2, s.y / 2};
    p.ring(c, s.x * 0.34f, s.x * 0.08f, kWhite);
    p.fillCircle(c, s.x * 0.08f, kWhite);
    for (int i = 0; i < 4; ++i)
        p.line(polar(c, s.x * 0.2f, i * 90.0f), polar(c, s.x * 0.48f, i * 90.0f), s.x * 0.08f, kWhite);
}

void paintLock(Painter& p, Vec2 s) {
    p.ring({s.x / 2, s.y * 0.58f}, s.x * 0.22f, s.x * 0.09f, kWhite);
    // The body reaches up to 0.56 of the height and hides the ring's lower half, so only a shackle
    // remains.
    p.fillRoundedRect({s.x * 0.2f, s.y * 0.1f, s.x * 0.6f, s.y * 0.46f}, s.x * 0.08f, kWhite);
    p.fillCircle({s.x / 2, s.y * 0.36f}, s.x * 0.07f, look::night);
    p.line({s.x / 2, s.y * 0.36f}, {s.x / 2, s.y * 0.2f}, s.x * 0.06f, look::night);
}

}  // namespace

void registerLevelSprites() {
    using eng::SpriteRegistry;
    SpriteRegistry::addProcedural("Medal_None", 8, 8, [](Painter&, Vec2) {});
    const struct {
        const char* name;
        Medal medal;
    } medals[] = {
        {"Medal_Silver", {Color::hex(0xd5dbe3), Color::hex(0x8d99a8), Color::hex(0x3f8efc), false}},
        {"Medal_Golden", {look::coin, look::coinDark, Color::hex(0xc62828), false}},
        {"Medal_Diamond", {look::diamond, look::diamondDark, Color::hex(0x5e35b1), false}},
        {"Medal_Master", {Color::hex(0xc10000), look::coin, look::ink, true}},
    };
    // The painter captures a copy of the medal, because the table is a local that ends with this
    // function.
    for (const auto& m : medals)
        SpriteRegistry::addProcedural(m.name, 128, 160,
                                      [medal = m.medal](Painter& p, Vec2 s) { paintMedal(p, s, medal); });
    SpriteRegistry::addProcedural(sprite::target, 128, 128, paintTarget);
    SpriteRegistry::addProcedural(sprite::lock, 128, 128, paintLock);
}

}  // namespace content
