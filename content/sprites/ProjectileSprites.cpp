/*
 * Draws the projectiles as layers of flat shapes and registers each with its pivot at the middle
 * of its right edge. The sizes come from the projectile records: registration multiplies them by
 * four to get pixels, and most painters divide the pixel width by the record's width to get back
 * to canvas units. Straight, nose-first shapes draw through Units, measured from the tail along
 * the centre line; the others measure from the bottom left corner or from a centre. Mostly a dark
 * silhouette goes down first and smaller coloured shapes cover it, so the calls can't be reordered
 * freely.
 */
#include "content/sprites/ProjectileSprites.hpp"

#include <cmath>
#include <vector>

#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

/// Pixels per canvas unit: small parts still get whole pixels.
constexpr float kScale = 4;
/// The ink edge every projectile carries, so it reads against any sky.
constexpr float kEdge = 0.9f;

/// Drawing in canvas units: x from the tail (0) to the tip, y from the centre line, up.
struct Units {
    // Held by reference, so a Units must not outlive the paint call that made it.
    Painter& p;
    Vec2 size;  // pixels
    float k;    // pixels per unit
    // One scale serves both axes, and the height only places the centre line. For the spear, 440 x
    // 40 pixels at 4 per unit, (96, 4.6) becomes (384, 38.4).
    Vec2 at(float x, float y) const { return {x * k, size.y / 2 + y * k}; }
    void poly(std::initializer_list<Vec2> units, Color c) const {
        std::vector<Vec2> px;
        for (Vec2 u : units) px.push_back(at(u.x, u.y));
        p.polygon(px, c);
    }
    // The round ends reach halfWidth beyond x0 and x1: a bar from 38 to 40 with half width 2.4
    // covers 35.6 to 42.4.
    void bar(float x0, float x1, float halfWidth, Color c) const {
        p.capsule(at(x0, 0), at(x1, 0), halfWidth * k, c);
    }
    void disc(float x, float y, float r, Color c) const { p.fillCircle(at(x, y), r * k, c); }
};

/// A fletched shaft with a broad head: the big arrow and the poison arrow share it.
void heavyArrow(const Units& u, Color head, Color headShade, Color vanes) {
    // Reach of the vanes and barbs from the centre line. Both arrows are 14 units high, so
    // anything above 7 would be cut off.
    const float half = 6.6f;
    u.poly({{3, 1}, {9, half}, {30, half}, {25, 1}}, look::ink);
    u.poly({{3, -1}, {9, -half}, {30, -half}, {25, -1}}, look::ink);
    u.poly({{4.5f, 1}, {10, half - 1.2f}, {28, half - 1.2f}, {24, 1}}, vanes);
    u.poly({{4.5f, -1}, {10, -half + 1.2f}, {28, -half + 1.2f}, {24, -1}}, vanes);
    // The shaft follows the vanes to cover their roots, which start 1 unit from the centre line.
    // Its own round end reaches 80.4, past the head's notch at 79, so the head has to come after
    // it.
    u.bar(2, 78, 2.4f, look::ink);
    u.bar(2.5f, 77, 1.5f, look::haft);
    u.poly({{100, 0}, {74, half}, {79, 0}, {74, -half}}, look::ink);
    u.poly({{98, 0}, {76, half - 1.4f}, {80.5f, 0}, {76, -half + 1.4f}}, head);
    // The lower half of the head again in its second colour. It shares the tip, the notch and the
    // lower barb with the shape above, so these points must move together.
    u.poly({{98, 0}, {80.5f, 0}, {76, -half + 1.4f}}, headShade);
}

void paintSpear(Painter& p, Vec2 s) {
    Units u{p, s, s.x / projectile::spear.size.x};
    u.bar(1.5f, 90, 2.6f, look::ink);
    u.bar(2, 89.5f, 1.8f, look::haft);
    u.bar(4, 86, 0.6f, look::haftLight);
    // Leather bindings at the grip and below the head.
    for (float x : {38.0f, 42.0f, 86.0f}) u.bar(x, x + 2, 2.4f, look::ink);
    u.poly({{110, 0}, {96, 4.6f}, {86, 2}, {86, -2}, {96, -4.6f}}, look::ink);
    u.poly({{108.5f, 0}, {96, 3.6f}, {88, 1.2f}, {88, -1.2f}, {96, -3.6f}}, look::steel);
    u.poly({{108.5f, 0}, {88, -1.2f}, {96, -3.6f}}, look::steelEdge);
}

void paintSnowball(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    float r = s.x / 2;
    p.fillCircle(c, r, look::ink.withAlpha(0.85f));
    // The edge is 3.6 pixels here. It relies on the picture being registered at kScale, as no
    // scale is taken from the size. kEdge sets the edge of the two balls and the card only; the
    // other pictures have theirs written into their coordinates.
    p.fillCircle(c, r - kEdge * kScale, look::snowShade);
    p.fillCircle({c.x - r * 0.12f, c.y + r * 0.12f}, r * 0.78f, look::snow);
    // Packed lumps on its surface.
    p.fillCircle({c.x + r * 0.32f, c.y - r * 0.28f}, r * 0.16f, look::snowShade);
    p.fillCircle({c.x - r * 0.3f, c.y - r * 0.35f}, r * 0.1f, look::snowShade);
    p.fillCircle({c.x - r * 0.34f, c.y + r * 0.36f}, r * 0.14f, Color::white());
}

// The coordinates run to 40, not to the record's 48, so a unit is 192 / 40 = 4.8 pixels. The 48
// pixel height then leaves 5 units on either side, just enough for the guard's 4.8.
void paintKnife(Painter& p, Vec2 s) {
    // Drawn 40 long, scaled to the knife's size.
    Units u{p, s, s.x / 40};
    u.bar(1, 15, 3, look::ink);
    u.bar(1.6f, 14.5f, 2.2f, look::haft);
    for (float x : {5.0f, 10.0f}) u.disc(x, 0, 0.7f, look::metalLight);
    u.poly({{14, 4.8f}, {17, 4.8f}, {17, -4.8f}, {14, -4.8f}}, look::ink);
    u.poly({{40, 0.6f}, {17, 3.6f}, {16, 3.6f}, {16, -3.2f}, {30, -3.2f}}, look::ink);
    u.poly({{38.4f, 0.4f}, {17, 2.8f}, {17, -2.4f}, {30, -2.4f}}, look::steel);
    u.poly({{38.4f, 0.4f}, {17, 0}, {17, -2.4f}, {30, -2.4f}}, look::steelEdge);
}

void paintBigArrow(Painter& p, Vec2 s) {
    heavyArrow({p, s, s.x / projectile::bigArrow.size.x}, look::steel, look::steelEdge, look::gold);
}

void paintPoisonArrow(Painter& p, Vec2 s) {
    Units u{p, s, s.x / projectile::poisonArrow.size.x};
    // The glow goes first, so that it shows around the head without tinting it.
    u.disc(88, 0, 9, look::poison.withAlpha(0.25f));
    heavyArrow(u, look::poison, look::olive, look::oliveLight);
    // Drips of poison along the head.
    u.disc(83, -4.5f, 1.3f, look::poison);
    // At x = 87 the head's outline is 3.3 units from the centre line, so a drop centred at 3.8
    // straddles it and breaks the silhouette.
    u.disc(87, 3.8f, 1, look::poison);
}

void paintCard(Painter& p, Vec2 s) {
    const float k = s.x / projectile::card.size.x;
    p.fillRoundedRect({0, 0, s.x, s.y}, 3 * k, look::ink);
    p.fillRoundedRect({kEdge * k, kEdge * k, s.x - 2 * kEdge * k, s.y - 2 * kEdge * k}, 2.4f * k,
                      Color::white());
    // A red diamond in the middle and the corner pips.
    Vec2 c = s / 2;
    std::vector<Vec2> diamond{
        {c.x, c.y + 6 * k}, {c.x + 4.2f * k, c.y}, {c.x, c.y - 6 * k}, {c.x - 4.2f * k, c.y}};
    p.polygon(diamond, look::cardRed);
    // The pips sit in opposite corners, so the card looks the same after half a turn.
    p.fillCircle({4.5f * k, s.y - 4.5f * k}, 1.6f * k, look::cardRed);
    p.fillCircle({s.x - 4.5f * k, 4.5f * k}, 1.6f * k, look::cardRed);
}

void paintAxe(Painter& p, Vec2 s) {
    const float k = s.x / projectile::axe.size.x;
    // Units from the bottom left corner, not from a centre line, since the axe lies diagonally
    // across its square.
    auto at = [&](float x, float y) { return Vec2{x * k, y * k}; };
    // A short handle across the picture, the bearded head at its top right.
    p.capsule(at(6, 6), at(34, 34), 3.2f * k, look::ink);
    p.capsule(at(6.6f, 6.6f), at(33.4f, 33.4f), 2.3f * k, look::haft);
    p.capsule(at(9, 9), at(30, 30), 0.8f * k, look::haftLight);
    // The handle's upper end, at (34, 34), lies inside this shape, so the head must be painted
    // after it.
    std::vector<Vec2> head{at(26, 40), at(36, 43), at(43, 33), at(41, 22), at(33, 24), at(30, 33)};
    p.polygon(head, look::ink);
    std::vector<Vec2> blade{at(28, 38.4f),    at(35.6f, 41), at(41.2f, 33),
                            at(39.6f, 24.4f), at(33.6f, 26), at(31, 33.4f)};
    p.polygon(blade, look::steel);
    // A strip along the cutting edge: three corners of the blade, then back through three points
    // about 2 units further in. The first three must match the blade's.
    std::vector<Vec2> edge{at(35.6f, 41), at(41.2f, 33), at(39.6f, 24.4f),
                           at(37.6f, 25), at(39, 33),    at(34.6f, 39.4f)};
    p.polygon(edge, look::steelEdge);
}

void paintGrenade(Painter& p, Vec2 s) {
    const float k = s.x / projectile::grenade.size.x;
    // Left of and below the middle, to make room for the fittings: in units the centre is about
    // (10.8, 11), the lever reaches 21.5 to the right and the fuse head 22.8 up, out of 24.
    Vec2 c{s.x * 0.45f, s.y * 0.46f};
    p.fillCircle(c, 9.6f * k, look::ink);
    p.fillCircle(c, 8.6f * k, look::olive);
    // The segmented shell: lit squares on the upper left.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (i + j <= 0)
                p.fillRoundedRect({c.x + (i * 4.8f - 2) * k, c.y + (j * 4.8f - 2) * k, 3.6f * k, 3.6f * k}, k,
                                  look::oliveLight);
    // The fuse head, its lever and the pull ring.
    p.fillRoundedRect({c.x - 3.2f * k, c.y + 7.6f * k, 6.4f * k, 4.2f * k}, k, look::ink);
    p.fillRoundedRect({c.x - 2.4f * k, c.y + 8.2f * k, 4.8f * k, 3 * k}, 0.6f * k, look::metal);
    p.capsule({c.x + 2 * k, c.y + 10.4f * k}, {c.x + 9.6f * k, c.y + 3 * k}, 1.1f * k, look::ink);
    p.capsule({c.x + 2.2f * k, c.y + 10 * k}, {c.x + 9.2f * k, c.y + 3.2f * k}, 0.5f * k, look::metalLight);
    p.ring({c.x - 6.6f * k, c.y + 10 * k}, 2.6f * k, 1.1f * k, look::metalLight);
}

void paintTennisBall(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    float r = s.x / 2;
    p.fillCircle(c, r, look::ink.withAlpha(0.8f));
    p.fillCircle(c, r - kEdge * kScale, look::felt);
    // The white seam curving across the ball.
    const int steps = 18;
    for (int i = 0; i < steps; ++i) {
        float a = -1.1f + 2.2f * float(i) / steps, b = -1.1f + 2.2f * float(i + 1) / steps;
        // One point of the seam; side picks the right (1) or left (-1) curve. At t = 0 it is 0.45
        // of the radius from the middle, at t = 1.1 about 0.72 out and 0.73 up, so both curves bow
        // towards the centre and end at the rim.
        auto seam = [&](float t, float side) {
            return Vec2{c.x + side * r * (0.95f - 0.5f * std::cos(t)), c.y + r * 0.82f * std::sin(t)};
        };
        p.line(seam(a, 1), seam(b, 1), r * 0.14f, Color::white());
        p.line(seam(a, -1), seam(b, -1), r * 0.14f, Color::white());
    }
}

// This picture has no ink outline: the half-transparent outer flame is its rim, and the layers
// inside it are opaque.
void paintFireBolt(Painter& p, Vec2 s) {
    Units u{p, s, s.x / projectile::fireBolt.size.x};
    // A teardrop of flame, hottest at its head.
    u.poly({{0, 0}, {14, 8}, {30, 9.6f}, {40, 7}, {44, 0}, {40, -7}, {30, -9.6f}, {14, -8}},
           look::flame.withAlpha(0.55f));
    u.poly({{8, 0}, {20, 6}, {32, 7.2f}, {41, 4}, {42.5f, 0}, {41, -4}, {32, -7.2f}, {20, -6}}, look::flame);
    u.disc(34, 0, 5.4f, look::flameCore);
    u.disc(36, 0.8f, 2.6f, Color::white());
}

void paintBoulder(Painter& p, Vec2 s) {
    const float k = s.x / projectile::boulder.size.x;
    auto at = [&](float x, float y) { return Vec2{x * k, y * k}; };
    std::vector<Vec2> outline{at(6, 10),  at(16, 2),  at(30, 3),  at(39, 14),
                              at(38, 29), at(27, 38), at(12, 37), at(2, 24)};
    p.polygon(outline, look::ink);
    std::vector<Vec2> rockFill{at(7.6f, 11),     at(16.6f, 3.8f),  at(29, 4.8f),     at(37.2f, 14.6f),
                               at(36.4f, 28.2f), at(26.4f, 36.2f), at(12.6f, 35.2f), at(3.8f, 23.6f)};
    p.polygon(rockFill, look::rockShade);
    // The first three corners repeat those of the rock fill, so the lit face meets the outline
    // without a gap. Change them in both lists.
    std::vector<Vec2> lit{at(3.8f, 23.6f), at(12.6f, 35.2f), at(26.4f, 36.2f),
                          at(30, 30),      at(22, 18),       at(9, 15)};
    p.polygon(lit, look::rock);
    p.line(at(22, 18), at(30, 30), 1.2f * k, look::ink.withAlpha(0.5f));
    p.line(at(22, 18), at(28, 8), 1.2f * k, look::ink.withAlpha(0.5f));
}

void paintLance(Painter& p, Vec2 s) {
    Units u{p, s, s.x / projectile::lance.size.x};
    // A striped shaft widening to the hand guard, then the long steel cone.
    u.poly({{0, 2.4f}, {62, 3.4f}, {62, -3.4f}, {0, -2.4f}}, look::ink);
    u.poly({{0.8f, 1.6f}, {61.2f, 2.6f}, {61.2f, -2.6f}, {0.8f, -1.6f}}, Color::white());
    // Five stripes, at 6, 18, 30, 42 and 54; the last ends at 59, just short of the guard at 60.
    // They overlap the ink edge near the tail but stay within it: at x = 6 the ink is 2.5 high and
    // the stripe 2.4.
    for (float x = 6; x < 60; x += 12)
        u.poly({{x, 2.4f}, {x + 5, 2.5f}, {x + 5, -2.5f}, {x, -2.4f}}, look::lanceBlue);
    // The guard covers the shaft's end at 62, and the cone starts at the guard's front, 70.
    u.poly({{60, 6.6f}, {70, 6.6f}, {70, -6.6f}, {60, -6.6f}}, look::ink);
    u.poly({{61, 5.6f}, {69, 5.6f}, {69, -5.6f}, {61, -5.6f}}, look::gold);
    u.poly({{130, 0}, {70, 4.4f}, {70, -4.4f}}, look::ink);
    u.poly({{128, 0}, {70.8f, 3.4f}, {70.8f, -3.4f}}, look::steel);
    u.poly({{128, 0}, {70.8f, 0}, {70.8f, -3.4f}}, look::steelEdge);
}

void paintShovel(Painter& p, Vec2 s) {
    Units u{p, s, s.x / projectile::shovel.size.x};
    // The D-grip at the tail, the haft, and the spade blade at the tip.
    u.poly({{0, 4}, {6, 4}, {6, -4}, {0, -4}}, look::ink);
    u.poly({{1.2f, 2.8f}, {4.8f, 2.8f}, {4.8f, -2.8f}, {1.2f, -2.8f}}, look::haftLight);
    // The haft runs from inside the grip, which ends at 6, to beneath the blade, which starts at
    // 42, so no gap shows at either joint.
    u.bar(4, 44, 2.2f, look::ink);
    u.bar(4.5f, 43.5f, 1.4f, look::haft);
    u.poly({{42, 4.2f}, {58, 6.4f}, {64, 0}, {58, -6.4f}, {42, -4.2f}}, look::ink);
    u.poly({{43.4f, 3.2f}, {57.4f, 5.2f}, {62.4f, 0}, {57.4f, -5.2f}, {43.4f, -3.2f}}, look::metal);
    u.poly({{43.4f, 3.2f}, {57.4f, 5.2f}, {60, 2.4f}, {45, 1.4f}}, look::metalLight);
}

}  // namespace

void registerProjectileSprites() {
    // Turns a record into a registration: the spear's 110 x 10 units become 440 x 40 pixels. The
    // pivot is the right edge, so a drawing's tip must lie at the record's full width; if the
    // spear's width became 120 with its tip still at 110, the pivot would sit ten units ahead of
    // the point. The casts drop fractions of a pixel.
    auto add = [](const ProjectilePicture& picture, eng::SpriteRegistry::Paint paint) {
        eng::SpriteRegistry::addProcedural(picture.name, int(picture.size.x * kScale),
                                           int(picture.size.y * kScale), std::move(paint), {1, 0.5f});
    };
    add(projectile::spear, paintSpear);
    add(projectile::snowball, paintSnowball);
    add(projectile::knife, paintKnife);
    add(projectile::bigArrow, paintBigArrow);
    add(projectile::card, paintCard);
    add(projectile::axe, paintAxe);
    add(projectile::grenade, paintGrenade);
    add(projectile::tennisBall, paintTennisBall);
    add(projectile::fireBolt, paintFireBolt);
    add(projectile::boulder, paintBoulder);
    add(projectile::lance, paintLance);
    add(projectile::poisonArrow, paintPoisonArrow);
    add(projectile::shovel, paintShovel);
}

}  // namespace content
