/*
 * Paints the skill pictures from simple shapes and hands each paint function to the sprite
 * registry under its name from the header. Some painters work in canvas units scaled by one
 * factor, the others measure from the size they are given. Later shapes cover earlier ones, so the
 * order of calls in a painter is its layering. The painters share no state; registerSkillSprites
 * ties them to names and pixel sizes.
 */
#include "content/sprites/SkillSprites.hpp"

#include <cmath>
#include <vector>

#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/sprites/SpriteMath.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

// Pixels per canvas unit for the parts that have a size in the header: the gift sack of 34 by 38
// becomes 136 by 152.
constexpr float kScale = 4;

void paintGiftSack(Painter& p, Vec2 s) {
    // One factor taken from the width scales both axes, so the picture must keep the proportions
    // of kGiftSackSize. At 136 wide k is 4, and at(8, 2) lands on (32, 8).
    const float k = s.x / kGiftSackSize.x;
    auto at = [&](float x, float y) { return Vec2{x * k, y * k}; };
    std::vector<Vec2> outline{at(4, 8),   at(8, 2),   at(26, 2),  at(31, 9),
                              at(30, 22), at(22, 29), at(12, 29), at(4, 21)};
    p.polygon(outline, look::ink);
    std::vector<Vec2> sack{at(5.6f, 8.6f),   at(9, 3.6f),      at(25, 3.6f),     at(29.4f, 9.6f),
                           at(28.6f, 21.2f), at(21.4f, 27.4f), at(12.6f, 27.4f), at(5.6f, 20.6f)};
    p.polygon(sack, look::giftRed);
    p.fillCircle(at(12, 20), 4 * k, Color::white().withAlpha(0.18f));
    // The gathered neck and its gold tie.
    std::vector<Vec2> neck{at(13, 28), at(21, 28), at(23, 36), at(11, 36)};
    p.polygon(neck, look::ink);
    p.polygon(std::vector<Vec2>{at(14, 29), at(20, 29), at(21.6f, 35), at(12.4f, 35)}, look::giftRed);
    p.capsule(at(11, 29), at(23, 29), 1.6f * k, look::gold);
    p.fillCircle(at(10, 31), 2.4f * k, look::gold);
    p.fillCircle(at(24, 31), 2.4f * k, look::gold);
}

void paintGun(Painter& p, Vec2 s) {
    const float k = s.x / kGunSize.x;
    auto at = [&](float x, float y) { return Vec2{x * k, y * k}; };
    // The grip hangs below the frame at the left; the barrel runs to the muzzle on the right.
    std::vector<Vec2> grip{at(2, 1), at(8, 1), at(12, 11), at(5, 11)};
    p.polygon(grip, look::ink);
    p.polygon(std::vector<Vec2>{at(3.4f, 2), at(7.4f, 2), at(10.6f, 10), at(6, 10)}, look::haft);
    // The frame starts at y 9 while the grip reaches 11, so it has to come after the grip to hide
    // the joint.
    p.fillRoundedRect({4 * k, 9 * k, 30 * k, 8 * k}, 1.5f * k, look::ink);
    p.fillRoundedRect({5 * k, 10 * k, 28 * k, 6 * k}, k, look::metal);
    p.fillRoundedRect({5 * k, 13.4f * k, 28 * k, 1.6f * k}, 0.6f * k, look::metalLight);
    p.fillCircle(at(14, 12), 4.4f * k, look::ink);
    p.fillCircle(at(14, 12), 3.4f * k, look::gold);
    p.ring(at(12, 7), 3 * k, 1 * k, look::ink);  // the trigger guard
}

void paintWebShooter(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.fillRoundedRect({0, s.y * 0.15f, s.x, s.y * 0.7f}, s.y * 0.2f, look::ink);
    p.fillRoundedRect({s.x * 0.08f, s.y * 0.25f, s.x * 0.84f, s.y * 0.5f}, s.y * 0.15f, look::metalShade);
    p.fillCircle(c, s.x * 0.22f, look::web);
    p.fillCircle(c, s.x * 0.1f, look::ink);
}

void paintReactor(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.fillCircle(c, s.x / 2, look::ink);
    p.fillCircle(c, s.x * 0.42f, look::reactor.withAlpha(0.5f));
    p.ring(c, s.x * 0.36f, s.x * 0.1f, look::reactor);
    p.fillCircle(c, s.x * 0.16f, Color::white());
}

void paintWeb(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    const float r = s.x / 2 - 2;
    const Color thread = look::web.withAlpha(0.95f);
    const Color rim = look::ink.withAlpha(0.35f);
    constexpr int kSpokes = 10;
    // Each thread over a faint dark shadow, so the web reads on a pale sky as well as on the figure.
    for (int pass = 0; pass < 2; ++pass) {
        // The whole dark web is laid before the light one; drawn thread by thread, later shadows
        // would cut across finished threads. 5 against 2.6 leaves 1.2 of shadow on either side of
        // a spoke.
        const float w = pass == 0 ? 5.0f : 2.6f;
        const Color colour = pass == 0 ? rim : thread;
        for (int i = 0; i < kSpokes; ++i) p.line(c, polar(c, r, i * 360.0f / kSpokes + 9), w, colour);
        for (int ring = 1; ring <= 4; ++ring) {
            // Dividing by 4.3 instead of 4 lets the spokes stick out past the last ring: with r
            // 126 the fourth ring has radius 117.
            float rr = r * ring / 4.3f;
            for (int i = 0; i < kSpokes; ++i) {
                // For the last spoke b is 369 degrees, the same direction as the first spoke at 9,
                // so the ring closes without wrapping i.
                float a = i * 360.0f / kSpokes + 9, b = (i + 1) * 360.0f / kSpokes + 9;
                // Each ring sags a little between spokes.
                Vec2 mid = polar(c, rr * 0.9f, (a + b) / 2);
                p.line(polar(c, rr, a), mid, w * 0.8f, colour);
                p.line(mid, polar(c, rr, b), w * 0.8f, colour);
            }
        }
    }
}

void paintLaser(Painter& p, Vec2 s) {
    // One repeat along x: a white-hot core with bright pulses, red at the edges.
    p.gradient({0, 0, s.x, s.y / 2}, look::laserRed.withAlpha(0.35f), look::laserRed);
    p.gradient({0, s.y / 2, s.x, s.y / 2}, look::laserRed, look::laserRed.withAlpha(0.35f));
    p.fillRoundedRect({0, s.y * 0.36f, s.x, s.y * 0.28f}, s.y * 0.14f, look::laserCore);
    // The pulse sits at x 16 with radius 8.3 in the 64 by 32 picture, clear of both ends, so no
    // disc is cut where repeats meet.
    p.fillCircle({s.x * 0.25f, s.y / 2}, s.y * 0.26f, Color::white());
}

void paintBolt(Painter& p, Vec2 s) {
    const float k = s.x / 32;
    std::vector<Vec2> bolt{{18 * k, 31 * k}, {7 * k, 14 * k},  {15 * k, 14 * k},
                           {12 * k, 1 * k},  {25 * k, 19 * k}, {17 * k, 19 * k}};
    p.polygon(bolt, Color::white());
}

}  // namespace

void registerSkillSprites() {
    auto add = [](const char* name, Vec2 size, eng::SpriteRegistry::Paint paint) {
        eng::SpriteRegistry::addProcedural(name, int(size.x * kScale), int(size.y * kScale),
                                           std::move(paint));
    };
    add(skillSprite::giftSack, kGiftSackSize, paintGiftSack);
    add(skillSprite::gun, kGunSize, paintGun);
    add(skillSprite::webShooter, kWebShooterSize, paintWebShooter);
    add(skillSprite::reactor, kReactorSize, paintReactor);
    // These three have no canvas size in the header, so their pixel sizes stand here. paintWeb
    // uses fixed line widths, so another size would also change how heavy its threads look.
    eng::SpriteRegistry::addProcedural(skillSprite::web, 256, 256, paintWeb);
    eng::SpriteRegistry::addProcedural(skillSprite::laser, 64, 32, paintLaser);
    eng::SpriteRegistry::addProcedural(skillSprite::bolt, 64, 64, paintBolt);
}

}  // namespace content
