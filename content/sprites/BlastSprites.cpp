/*
 * Paints and registers the pictures for explosions and swings: a bomb, a flash, a ring and a
 * swish. Their measures derive from the picture's width or height, apart from small pixel insets
 * and fixed angles and counts. Translucent shapes are stacked to build up glow, so both their
 * order and their number affect the brightness.
 */
#include "content/sprites/BlastSprites.hpp"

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

void paintBomb(Painter& p, Vec2 s) {
    // The bomb is laid out on a grid 56 units wide; at the registered 112 pixels one unit is 2
    // pixels.
    const float k = s.x / 56;
    Vec2 c{26 * k, 24 * k};
    // The fuse first, curling up out of the cap.
    p.capsule(polar(c, 18 * k, 50), {44 * k, 46 * k}, 2.2f * k, look::ink);
    p.capsule(polar(c, 18 * k, 50), {44 * k, 46 * k}, 1.2f * k, look::haftLight);
    // The fuse starts 18 units from the centre, inside this 22 unit disc, so the body hides its
    // root.
    p.fillCircle(c, 22 * k, look::ink);
    p.fillCircle(c, 20 * k, look::bombBody);
    p.fillCircle({c.x - 7 * k, c.y + 7 * k}, 6 * k, Color::white().withAlpha(0.22f));
    p.fillCircle({c.x - 8.5f * k, c.y + 8.5f * k}, 2.6f * k, Color::white().withAlpha(0.5f));
    // The cap the fuse leaves from.
    Vec2 cap = polar(c, 18 * k, 50);
    p.fillRoundedRect({cap.x - 5 * k, cap.y - 3 * k, 10 * k, 6 * k}, 1.5f * k, look::ink);
    p.fillRoundedRect({cap.x - 4 * k, cap.y - 2 * k, 8 * k, 4 * k}, k, look::metal);
    // The spark at the fuse's end.
    p.fillCircle({45 * k, 47 * k}, 5 * k, look::flame.withAlpha(0.6f));
    p.fillCircle({45 * k, 47 * k}, 2.6f * k, look::flameCore);
}

void paintFlash(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    const int layers = 16;
    for (int i = 0; i < layers; ++i) {
        // Without the cast the integer division would give 0 for every layer. At 128 pixels the
        // radius shrinks from 64 to 16 while alpha rises from 0.12 to 0.195, and the overlap makes
        // the middle brightest.
        float t = float(i) / layers;
        Color colour = Color::lerp(look::flame, look::flameCore, t).withAlpha(0.12f + 0.08f * t);
        p.fillCircle(c, s.x / 2 * (1 - t * 0.8f), colour);
    }
    p.fillCircle(c, s.x * 0.1f, Color::white());
}

void paintRing(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.ring(c, s.x / 2 - 1, s.x * 0.05f, Color::white().withAlpha(0.9f));
    p.ring(c, s.x / 2 - s.x * 0.05f, s.x * 0.04f, look::flameCore.withAlpha(0.5f));
}

void paintSwish(Painter& p, Vec2 s) {
    // Three streaks on an arc, thickest at its leading end.
    Vec2 c{s.x * 0.2f, s.y * 0.2f};
    for (int streak = 0; streak < 3; ++streak) {
        float r = s.x * (0.55f + 0.13f * streak);
        const int steps = 14;
        for (int i = 0; i < steps; ++i) {
            // Each segment covers 5 degrees, from 10 up to 80, and starts where the last one
            // ended. Multiplying by 70.0f first keeps the division in floating point.
            float a = 10 + 70.0f * i / steps, b = 10 + 70.0f * (i + 1) / steps;
            float w = s.x * 0.012f * (1 + 3.0f * i / steps);
            p.line(polar(c, r, a), polar(c, r, b), w, Color::white().withAlpha(0.25f + 0.5f * i / steps));
        }
    }
}

}  // namespace

void registerBlastSprites() {
    eng::SpriteRegistry::addProcedural(blast::bomb, 112, 112, paintBomb);
    eng::SpriteRegistry::addProcedural(blast::flash, 128, 128, paintFlash);
    eng::SpriteRegistry::addProcedural(blast::ring, 256, 256, paintRing);
    eng::SpriteRegistry::addProcedural(blast::swish, 96, 96, paintSwish);
}

}  // namespace content
