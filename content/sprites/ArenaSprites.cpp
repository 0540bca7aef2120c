/*
 * Paints the four obstacle pictures from plain shapes and registers each under its sprite name, at
 * twice its arena size in pixels. The paint functions get the picture's size in those pixels, so
 * lengths given in arena units are multiplied by `kScale` first. The y axis points up: a foot or
 * lower edge sits at y = 0. Shapes painted later cover earlier ones, which makes the order of
 * calls part of each picture.
 */
#include "content/sprites/ArenaSprites.hpp"

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

#include <algorithm>
#include <utility>

namespace content {

namespace {

using eng::Painter;
using eng::Rect;
using eng::Vec2;

/// Pixels per arena unit of every obstacle picture.
constexpr float kScale = 2;
constexpr float kEdge = look::outline * kScale;

/// An ink-edged block: the outline, the fill, and a shaded band on one side for its volume.
Rect block(Painter& p, Rect r, float radius, eng::Color fill, eng::Color shade, bool shadeBelow) {
    // Three fills, back to front: ink over the whole rectangle, then shade, then the lit colour.
    // Shade stays visible only where the last fill stops short, in the bottom 35% or the right
    // 32%. The returned inner face is what callers place their details on.
    p.fillRoundedRect(r, radius, look::ink);
    Rect in{r.x + kEdge, r.y + kEdge, r.width - 2 * kEdge, r.height - 2 * kEdge};
    // Taking the edge off the radius keeps the outline even around the corners; a radius smaller
    // than the edge becomes a square corner, not a negative one.
    float inner = radius > kEdge ? radius - kEdge : 0;
    p.fillRoundedRect(in, inner, shade);
    Rect lit = shadeBelow ? Rect{in.x, in.y + in.height * 0.35f, in.width, in.height * 0.65f}
                          : Rect{in.x, in.y, in.width * 0.68f, in.height};
    p.fillRoundedRect(lit, inner, fill);
    return in;
}

void paintWall(Painter& p, Vec2 s) {
    Rect in = block(p, {0, 0, s.x, s.y}, 4 * kScale, look::stone, look::stoneShade, false);
    // Courses of blocks, their joints staggered, each lit along its top.
    const float course = 30 * kScale, joint = 1.6f * kScale;
    const eng::Color mortar = look::ink.withAlpha(0.6f);
    for (int i = 0; in.y + course * i < in.y + in.height; ++i) {
        float y = in.y + course * i;
        if (i > 0) p.fillRoundedRect({in.x, y - joint / 2, in.width, joint}, 0, mortar);
        // The last course can be cut short by the wall's end, so its top is clamped to the inner
        // face.
        float top = std::min(y + course, in.y + in.height);
        p.fillRoundedRect({in.x, top - joint / 2 - 1.2f * kScale, in.width * 0.68f, 1.2f * kScale}, 0,
                          eng::Color::white().withAlpha(0.3f));
        if (i % 2 == 0) p.fillRoundedRect({in.x + in.width / 2 - joint / 2, y, joint, top - y}, 0, mortar);
    }
}

void paintPlank(Painter& p, Vec2 s) {
    Rect in = block(p, {0, 0, s.x, s.y}, 5 * kScale, look::wood, look::woodShade, true);
    p.fillRoundedRect(
        {in.x + 4 * kScale, in.y + in.height - 2.2f * kScale, in.width - 8 * kScale, 1.2f * kScale},
        0.6f * kScale, eng::Color::white().withAlpha(0.35f));
    // A few broken grain lines along the board.
    const eng::Color grain = look::woodShade.withAlpha(0.8f);
    // Each row holds start, end and height as shares of the inner face: the first runs from 12% to
    // 42% of the width, 62% of the way up.
    const float lines[][3] = {
        {0.12f, 0.42f, 0.62f}, {0.5f, 0.8f, 0.62f}, {0.3f, 0.62f, 0.4f}, {0.68f, 0.9f, 0.4f}};
    for (const auto& l : lines)
        p.line({in.x + in.width * l[0], in.y + in.height * l[2]},
               {in.x + in.width * l[1], in.y + in.height * l[2]}, 0.9f * kScale, grain);
    // Iron bands near both ends, bolted through.
    for (float x : {in.x + 10 * kScale, in.x + in.width - 24 * kScale}) {
        // Both bands are 28 pixels wide. The left starts 20 pixels in and the right 48 before the
        // end, leaving 20 on either side.
        Rect band{x, 0, 14 * kScale, s.y};
        p.fillRoundedRect(band, 1.5f * kScale, look::ink);
        p.fillRoundedRect({band.x + kEdge * 0.6f, in.y, band.width - kEdge * 1.2f, in.height}, 0,
                          look::metal);
        p.fillCircle({band.x + band.width / 2, s.y / 2}, 2.4f * kScale, look::metalLight);
    }
}

void paintPost(Painter& p, Vec2 s) {
    // A column standing on a foot plate, lit from the left like the other obstacles.
    const float column = kPostWidth * kScale, foot = 14 * kScale;
    // The column starts one edge below the foot's top, so the foot, painted last, covers its lower
    // outline and no gap shows.
    Rect in = block(p, {(s.x - column) / 2, foot - kEdge, column, s.y - foot + kEdge}, 3 * kScale,
                    look::metal, look::metalShade, false);
    p.fillRoundedRect({in.x + in.width * 0.14f, in.y, in.width * 0.16f, in.height}, 0,
                      look::metalLight.withAlpha(0.8f));
    block(p, {0, 0, s.x, foot}, 4 * kScale, look::metal, look::metalShade, true);
}

void paintHub(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.fillCircle(c, s.x / 2, look::ink);
    p.fillCircle(c, s.x / 2 - kEdge, look::metal);
    p.fillCircle({c.x - s.x * 0.08f, c.y + s.y * 0.08f}, s.x / 2 - kEdge * 2.2f, look::metalLight);
    p.fillCircle(c, s.x * 0.16f, look::ink);
}

}  // namespace

void registerArenaSprites() {
    auto add = [](const char* name, Vec2 size, eng::SpriteRegistry::Paint paint) {
        eng::SpriteRegistry::addProcedural(name, int(size.x * kScale), int(size.y * kScale),
                                           std::move(paint));
    };
    add(kWallSprite, kWallSize, paintWall);
    add(kPlankSprite, kPlankSize, paintPlank);
    add(kPostSprite, kPostSize, paintPost);
    add(kHubSprite, {kHubSize, kHubSize}, paintHub);
}

}  // namespace content
