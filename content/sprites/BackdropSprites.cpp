#include "content/sprites/BackdropSprites.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

constexpr float pi = 3.14159265f;

/// The kinds of skyline a silhouette layer draws.
enum class Skyline { Hills, Dunes, City, Mesas, Peaks, Pines };
/// What the sky between the skyline and the calm top holds.
enum class Decoration { None, Stars, Clouds };

/// One band of silhouettes. Heights are shares of the picture's height above the ground line.
struct Layer {
    Skyline shape;
    Color color;
    float base;    ///< the skyline's mean height
    float height;  ///< how far it rises and falls about the mean
    float phase;   ///< shifts the skyline sideways (and picks a city's buildings)
};

/// One backdrop's palette and skyline. Everything else (the gradient's shape, the sun's halo, the
/// ground's shading) is the same for all six, so they differ in hue and skyline, never in style.
struct Backdrop {
    const char* name;
    Color skyTop, skyMid, horizon;  ///< the sky from the top down to the horizon
    Color sun;                      ///< the sun or moon
    Vec2 sunAt;                     ///< its centre, as shares of the 16:9 frame's width and height
    float sunRadius;                ///< its radius, as a share of the picture's height
    bool moon;                      ///< a pale disc with faint seas instead of a bright sun
    Layer far, near;                ///< the hazy far silhouettes and the near ones
    Color ground;                   ///< the ground band
    Decoration decoration;
    int decorationCount;
};

// Fighters and arrows (near-black, 0x1c1c22) must stay the darkest things on screen, so every sky and
// silhouette keeps well above their brightness, and the hues stay muted beside the skins' colours.
const std::array<Backdrop, kBackdropCount> kBackdrops{{
    // Dusk over blue hills: the warm glow of a low sun.
    {
        .name = "gameplay.backgroud1",
        .skyTop = Color::hex(0x3f6296),
        .skyMid = Color::hex(0x8d88a6),
        .horizon = Color::hex(0xf0ad6e),
        .sun = Color::hex(0xffe2ae),
        .sunAt = {0.6f, 0.37f},
        .sunRadius = 0.11f,
        .moon = false,
        .far = {Skyline::Hills, Color::hex(0x7583ad), 0.19f, 0.06f, 0.4f},
        .near = {Skyline::Hills, Color::hex(0x53628f), 0.1f, 0.05f, 2.1f},
        .ground = Color::hex(0x343f62),
        .decoration = Decoration::Stars,
        .decorationCount = 14,
    },
    // A clear morning over green meadows, a few clouds.
    {
        .name = "gameplay.backgroud2",
        .skyTop = Color::hex(0x5f9fd6),
        .skyMid = Color::hex(0x9ccbe6),
        .horizon = Color::hex(0xe4f1e4),
        .sun = Color::hex(0xfff8e0),
        .sunAt = {0.34f, 0.47f},
        .sunRadius = 0.08f,
        .moon = false,
        .far = {Skyline::Hills, Color::hex(0xa2c4a4), 0.16f, 0.05f, 3.3f},
        .near = {Skyline::Hills, Color::hex(0x76a070), 0.08f, 0.04f, 1.2f},
        .ground = Color::hex(0x4f6d4b),
        .decoration = Decoration::Clouds,
        .decorationCount = 5,
    },
    // The blue hour over a city in the mist, a full moon and the first stars.
    {
        .name = "gameplay.backgroud4",
        .skyTop = Color::hex(0x2f5f86),
        .skyMid = Color::hex(0x4c7fa2),
        .horizon = Color::hex(0x9cc4c8),
        .sun = Color::hex(0xf1f8ff),
        .sunAt = {0.33f, 0.6f},
        .sunRadius = 0.07f,
        .moon = true,
        .far = {Skyline::City, Color::hex(0x6d93aa), 0.2f, 0.07f, 0.7f},
        .near = {Skyline::City, Color::hex(0x4a6b88), 0.1f, 0.05f, 5.3f},
        .ground = Color::hex(0x2f465c),
        .decoration = Decoration::Stars,
        .decorationCount = 34,
    },
    // Desert mesas at sunset, dunes in front.
    {
        .name = "gameplay.backgroud5",
        .skyTop = Color::hex(0x6c7bac),
        .skyMid = Color::hex(0xc09aa6),
        .horizon = Color::hex(0xf6c68e),
        .sun = Color::hex(0xfff0c4),
        .sunAt = {0.64f, 0.3f},
        .sunRadius = 0.15f,
        .moon = false,
        .far = {Skyline::Mesas, Color::hex(0xc08f74), 0.12f, 0.14f, 1.7f},
        .near = {Skyline::Dunes, Color::hex(0x9e6a54), 0.06f, 0.03f, 0.6f},
        .ground = Color::hex(0x74503f),
        .decoration = Decoration::Clouds,
        .decorationCount = 3,
    },
    // A cold morning under snowy peaks.
    {
        .name = "gameplay.backgroud6",
        .skyTop = Color::hex(0x6f93c6),
        .skyMid = Color::hex(0xa8c0dc),
        .horizon = Color::hex(0xe8eff4),
        .sun = Color::hex(0xfffbea),
        .sunAt = {0.66f, 0.44f},
        .sunRadius = 0.08f,
        .moon = false,
        .far = {Skyline::Peaks, Color::hex(0xb6c5dc), 0.16f, 0.24f, 2.6f},
        .near = {Skyline::Peaks, Color::hex(0x7e91b2), 0.08f, 0.12f, 0.9f},
        .ground = Color::hex(0x5b6a87),
        .decoration = Decoration::Clouds,
        .decorationCount = 4,
    },
    // Violet twilight over a pine forest, the moon rising.
    {
        .name = "gameplay.backgroud3",
        .skyTop = Color::hex(0x644580),
        .skyMid = Color::hex(0xa76a94),
        .horizon = Color::hex(0xf0a096),
        .sun = Color::hex(0xffe4dc),
        .sunAt = {0.36f, 0.38f},
        .sunRadius = 0.09f,
        .moon = true,
        .far = {Skyline::Pines, Color::hex(0x8e73a4), 0.14f, 0.03f, 1.4f},
        .near = {Skyline::Pines, Color::hex(0x65507f), 0.08f, 0.02f, 4.2f},
        .ground = Color::hex(0x40345a),
        .decoration = Decoration::Stars,
        .decorationCount = 16,
    },
}};

/// A small repeatable random source: every backdrop is the same picture on every run.
class Dice {
public:
    explicit Dice(float seed) : state_(std::uint32_t(seed * 1000003.0f) * 2654435761u + 1u) {}
    /// A number in [0, 1).
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }

private:
    std::uint32_t state_;
};

/// Shapes are laid out on the 16:9 frame in the middle of the picture (t from 0 to 1 across it): a
/// wider picture shows more of the same skyline at its sides, and a 16:9 one all of it.
float frameWidth(Vec2 s) {
    return s.y * 16 / 9;
}
float frameT(Vec2 s, float x) {
    return (x - s.x / 2) / frameWidth(s) + 0.5f;
}
float frameX(Vec2 s, float t) {
    return (t - 0.5f) * frameWidth(s) + s.x / 2;
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The height of a skyline at `t` (0..1 across the 16:9 frame), as a share of the picture's height.
float skylineAt(const Layer& l, float t) {
    float w = 2 * pi * t;
    switch (l.shape) {
        case Skyline::Hills:
            return l.base +
                   l.height * (0.6f * std::sin(w * 1.3f + l.phase) + 0.4f * std::sin(w * 3.1f + l.phase * 2));
        case Skyline::Dunes:
            // Long swells with a steeper lee side.
            return l.base +
                   l.height * (std::sin(w * 1.1f + l.phase) + 0.35f * std::sin(w * 2.2f + l.phase * 2));
        case Skyline::Mesas: {
            // Flat tops with steep shoulders over a low rolling floor.
            float floor = 0.35f * l.base + 0.02f * std::sin(w * 2 + l.phase);
            float best = floor;
            const float centres[] = {0.12f, 0.4f, 0.83f}, tops[] = {0.07f, 0.12f, 0.05f},
                        rise[] = {0.8f, 1, 0.6f};
            for (int i = 0; i < 3; ++i) {
                float c = std::fmod(centres[i] + l.phase * 0.1f, 1.0f);
                // The nearest repeat, so that the sides of a wide picture have mesas too.
                c += std::round(t - c);
                float edge = std::abs(t - c) - tops[i];
                float h = l.base + l.height * rise[i] * (1 - smooth(edge / 0.045f));
                best = std::max(best, edge <= 0 ? l.base + l.height * rise[i] : h);
            }
            return best;
        }
        case Skyline::Peaks: {
            float best = l.base * 0.6f;
            for (int i = 0; i < 7; ++i) {
                float c = -0.25f + i * 0.24f + std::fmod(l.phase * 0.07f, 0.24f);
                float rise = 0.55f + 0.45f * std::abs(std::sin(l.phase * 3 + i * 1.7f));
                float slope = std::max(0.0f, 1 - std::abs(t - c) / 0.16f);
                best = std::max(best, l.base * 0.6f + l.height * rise * std::pow(slope, 1.3f));
            }
            return best + 0.006f * std::sin(w * 23 + l.phase);
        }
        case Skyline::City:
        case Skyline::Pines:
            // The ground the buildings or trees stand on.
            return l.base * 0.35f + 0.015f * std::sin(w * 1.7f + l.phase);
    }
    return l.base;
}

/// Fills below a skyline. Each column is a plain block up to just under its lower sample and a short
/// polygon for the edge above, so only the pixels near the edge pay for the smoothing.
void paintSkyline(Painter& p, Vec2 s, float groundY, const Layer& l) {
    const int steps = int(s.x / 5);
    const float from = std::floor(groundY) - 2;  // the ground band covers what lies lower
    Vec2 a{0, groundY + skylineAt(l, frameT(s, 0)) * s.y};
    for (int i = 1; i <= steps; ++i) {
        float x = std::round(s.x * i / steps);
        Vec2 b{x, groundY + skylineAt(l, frameT(s, x)) * s.y};
        float block = std::floor(std::min(a.y, b.y)) - 1;
        if (block > from) p.fillRoundedRect({a.x, from, b.x - a.x, block - from}, 0, l.color);
        const Vec2 edge[] = {{a.x, block}, a, b, {b.x, block}};
        p.polygon(edge, l.color);
        a = b;
    }
}

/// A row of buildings of random widths and heights, some with a set-back top.
void paintCity(Painter& p, Vec2 s, float groundY, const Layer& l) {
    Dice dice(l.phase);
    float x = -dice.between(0, 30);
    while (x < s.x) {
        float w = dice.between(0.07f, 0.16f) * s.y;
        float h = (l.base + l.height * dice.between(-1, 1)) * s.y;
        float bottom = groundY - 2;
        p.fillRoundedRect({x, bottom, w, h + 2}, 2.5f, l.color);
        float roll = dice.next();
        if (roll < 0.35f) {
            float inset = w * dice.between(0.18f, 0.3f);
            p.fillRoundedRect({x + inset, bottom, w - 2 * inset, h + 2 + dice.between(0.02f, 0.04f) * s.y},
                              2.5f, l.color);
        }
        x += w + dice.between(0, 0.02f) * s.y;
    }
}

/// Pines of random heights side by side on a gentle rise.
void paintPines(Painter& p, Vec2 s, float groundY, const Layer& l) {
    paintSkyline(p, s, groundY, l);
    Dice dice(l.phase);
    float x = -dice.between(0, 20);
    while (x < s.x + 20) {
        float h = (l.base + l.height * dice.between(-1, 1)) * s.y;
        float w = h * dice.between(0.34f, 0.42f);
        float foot = groundY + skylineAt(l, frameT(s, x)) * s.y - 2;
        // Three tiers, each narrower and higher than the one below.
        for (int tier = 0; tier < 3; ++tier) {
            float bottom = foot + h * 0.28f * tier, width = w * (1 - 0.22f * tier);
            const Vec2 tri[] = {
                {x - width / 2, bottom}, {x + width / 2, bottom}, {x, bottom + h * (0.5f - 0.04f * tier)}};
            p.polygon(tri, l.color);
        }
        p.fillRoundedRect({x - w * 0.5f, foot - 4, w, h * 0.2f + 4}, 2, l.color);
        x += w * dice.between(0.75f, 1.05f);
    }
}

void paintLayer(Painter& p, Vec2 s, float groundY, const Layer& l) {
    switch (l.shape) {
        case Skyline::City:
            return paintCity(p, s, groundY, l);
        case Skyline::Pines:
            return paintPines(p, s, groundY, l);
        default:
            return paintSkyline(p, s, groundY, l);
    }
}

/// The highest any part of a layer reaches, in pixels above the ground line.
float layerTop(const Layer& l, Vec2 s) {
    switch (l.shape) {
        case Skyline::City:
            return (l.base + l.height + 0.04f) * s.y;
        case Skyline::Pines:
            return (l.base + l.height + 0.03f) * s.y;
        default:
            break;
    }
    float top = 0;
    for (int i = 0; i <= 200; ++i) top = std::max(top, skylineAt(l, frameT(s, s.x * i / 200)));
    return top * s.y;
}

/// The sky's colour at height y (pixels from the bottom).
Color skyAt(const Backdrop& b, Vec2 s, float groundY, float y) {
    float split = std::round(s.y * 0.55f);
    if (y < split)
        return Color::lerp(b.horizon, b.skyMid, std::clamp((y - groundY) / (split - groundY), 0.0f, 1.0f));
    return Color::lerp(b.skyMid, b.skyTop, std::clamp((y - split) / (s.y - split), 0.0f, 1.0f));
}

/// A sun with three rings of soft light, or a moon with faint seas.
void paintSun(Painter& p, Vec2 s, const Backdrop& b) {
    Vec2 c{frameX(s, b.sunAt.x), b.sunAt.y * s.y};
    float r = b.sunRadius * s.y;
    const float halo[] = {2.3f, 1.75f, 1.35f}, glow[] = {0.07f, 0.1f, 0.16f};
    for (int i = 0; i < 3; ++i) p.fillCircle(c, r * halo[i], b.sun.withAlpha(glow[i] * (b.moon ? 0.7f : 1)));
    p.fillCircle(c, r, b.sun);
    if (!b.moon) return;
    const Color sea = Color::hex(0x9aa0c4, 0.22f);
    p.fillCircle({c.x - r * 0.3f, c.y + r * 0.2f}, r * 0.28f, sea);
    p.fillCircle({c.x + r * 0.25f, c.y - r * 0.3f}, r * 0.2f, sea);
    p.fillCircle({c.x + r * 0.35f, c.y + r * 0.35f}, r * 0.12f, sea);
}

/// Stars or clouds, placed only in the upper sky: above the skylines and the fighters' heads (the
/// middle of the picture), below the calm top, and off the sun's light.
void paintDecoration(Painter& p, Vec2 s, float groundY, const Backdrop& b) {
    const float skyline = groundY + std::max(layerTop(b.far, s), layerTop(b.near, s)) + 0.03f * s.y;
    const float low = std::max(skyline, s.y * 0.5f);
    const float high = s.y * (1 - kBackdropCalmTop / 720) - 0.02f * s.y;
    const Vec2 sun{frameX(s, b.sunAt.x), b.sunAt.y * s.y};
    const float sunReach = b.sunRadius * s.y * 2.4f;
    Dice dice(b.sunAt.x + b.sunAt.y);
    std::vector<Vec3> clouds;  // centre and width of each cloud placed
    int placed = 0;
    for (int tries = 0; placed < b.decorationCount && tries < 400; ++tries) {
        if (b.decoration == Decoration::Stars) {
            Vec2 at{dice.between(0.01f, 0.99f) * s.x, dice.between(low, high - 2)};
            float r = dice.between(1.0f, 1.7f);
            if (Vec2::distance(at, sun) < sunReach + r) continue;
            p.fillCircle(at, r, {1, 1, 1, dice.between(0.45f, 0.85f)});
        } else {
            float w = dice.between(0.16f, 0.26f) * s.y;
            Vec2 at{dice.between(0.05f, 0.95f) * s.x, dice.between(low + 0.15f * w, high - 0.42f * w)};
            if (at.y - 0.15f * w < low || Vec2::distance(at, sun) < sunReach + 0.5f * w) continue;
            // Clouds keep apart, so they read as a few, not as one band.
            bool crowded = std::any_of(clouds.begin(), clouds.end(), [&](Vec3 c) {
                return std::abs(c.x - at.x) < 0.7f * (c.z + w) && std::abs(c.y - at.y) < 0.5f * (c.z + w);
            });
            if (crowded) continue;
            clouds.push_back({at.x, at.y, w});
            // Painted in one opaque colour, lighter than the sky behind it, so overlapping puffs add up
            // to one soft shape.
            Color c = Color::lerp(skyAt(b, s, groundY, at.y), Color::white(), 0.5f);
            p.fillRoundedRect({at.x - 0.45f * w, at.y - 0.15f * w, 0.9f * w, 0.24f * w}, 0.12f * w, c);
            p.fillCircle({at.x - 0.22f * w, at.y + 0.02f * w}, 0.16f * w, c);
            p.fillCircle({at.x + 0.04f * w, at.y + 0.08f * w}, 0.22f * w, c);
            p.fillCircle({at.x + 0.26f * w, at.y + 0.01f * w}, 0.13f * w, c);
        }
        ++placed;
    }
}

void paint(Painter& p, Vec2 s, const Backdrop& b, bool decoration) {
    const float groundY = s.y * (360 + kGroundTop) / 720;
    const float split = std::round(s.y * 0.55f);
    // The horizon's glow starts right at the ground line, behind the skylines.
    p.gradient({0, groundY, s.x, split - groundY}, b.horizon, b.skyMid);
    p.gradient({0, split, s.x, s.y - split}, b.skyMid, b.skyTop);
    paintSun(p, s, b);
    if (decoration) paintDecoration(p, s, groundY, b);
    paintLayer(p, s, groundY, b.far);
    paintLayer(p, s, groundY, b.near);
    // The ground darkens a little towards the bottom, under a thin lit rim.
    const Color deep = Color::lerp(b.ground, Color::black(), 0.18f);
    p.gradient({0, 0, s.x, groundY}, deep, b.ground);
    p.fillRoundedRect({0, groundY - 2, s.x, 2}, 0, Color::lerp(b.ground, b.near.color, 0.55f));
}

}  // namespace

std::string_view backdropName(int index) {
    return index >= 0 && index < kBackdropCount ? kBackdrops[index].name : std::string_view{};
}

void paintBackdrop(Painter& p, Vec2 size, int index, bool decoration) {
    if (index >= 0 && index < kBackdropCount) paint(p, size, kBackdrops[index], decoration);
}

void registerBackdropSprites() {
    for (int i = 0; i < kBackdropCount; ++i)
        eng::SpriteRegistry::addProcedural(kBackdrops[i].name, int(kBackdropSize.x), int(kBackdropSize.y),
                                           [i](Painter& p, Vec2 s) { paintBackdrop(p, s, i); });
    // The menus stand in the first arena's dusk, a little later: a deeper sky under their light texts,
    // the sun setting at the side, away from the texts in the middle, and no stars among them.
    Backdrop menu = kBackdrops[0];
    menu.skyTop = look::dusk;
    menu.skyMid = Color::hex(0x67648a);
    menu.sunAt = {0.84f, 0.3f};
    menu.decoration = Decoration::None;
    eng::SpriteRegistry::addProcedural(sprite::menuBackdrop, int(kMenuBackdropSize.x),
                                       int(kMenuBackdropSize.y),
                                       [menu](Painter& p, Vec2 s) { paint(p, s, menu, false); });
}

}  // namespace content
