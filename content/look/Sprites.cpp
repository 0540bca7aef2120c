/*
 * Draws the menus' panels, shapes and icons in code and puts them in the sprite registry.
 * `registerSprites` pairs each name with a pixel size and a painter, a function that gets a
 * Painter and the size of its canvas. In painter space y points up and angles run anticlockwise
 * from the right, so 90 degrees is the top. The painters share only constants and helpers, and
 * later shapes cover earlier ones. Many offsets are plain pixels that fit a 128 pixel canvas, so
 * another registered size means adjusting the painter too.
 */
#include "content/look/Sprites.hpp"

#include <cmath>
#include <vector>

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Rect;
using eng::Vec2;

constexpr float pi = 3.14159265f;
const Color white = Color::white();
/// The part of the archer's square drawing its figure takes (origin and size, fractions of the side).
constexpr Vec2 kArcherBoxOrigin{0.28f, 0.06f};
// The painter's scale and the registered sprite size both come from this box, so a change here
// moves both. A pose point outside the box would land outside the canvas.
constexpr Vec2 kArcherBox{0.72f, 0.83f};

// The angle is in degrees: with `c` (64, 64), `r` 54 and 90 degrees the point is (64, 118).
Vec2 polar(Vec2 c, float r, float degrees) {
    float a = degrees * pi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

/// An arc of round-ended strokes from `from` to `to` degrees.
void arc(Painter& p, Vec2 c, float r, float from, float to, float width, Color color) {
    // Straight pieces stand in for the curve: a bow of 124 degrees gets pieces of about 5.2
    // degrees. Each starts where the last one ended, so the round ends close the joints.
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
        float a = from + (to - from) * i / steps, b = from + (to - from) * (i + 1) / steps;
        p.line(polar(c, r, a), polar(c, r, b), width, color);
    }
}

void paintShadow(Painter& p, Vec2 s) {
    // Nested translucent layers fade the edge over its outer 28 pixels.
    const int layers = 14;
    // Layer 0 covers the whole canvas and layer 13 starts 26 pixels in, so the rim gets one coat
    // and the middle all 14. With ordinary alpha blending that makes 1 - 0.93^14, about 0.64
    // opacity.
    for (int i = 0; i < layers; ++i) {
        float inset = 2.0f * i;
        // The corner radius shrinks half as fast as the inset, from 40 to 27, so the inner layers
        // stay well rounded.
        p.fillRoundedRect({inset, inset, s.x - 2 * inset, s.y - 2 * inset}, 40 - inset * 0.5f, {0, 0, 0, 0.07f});
    }
}

void paintDiamond(Painter& p, Vec2 s) {
    Vec2 c{s.x / 2, s.y / 2};
    std::vector<Vec2> outline{{c.x - 56, c.y + 18}, {c.x - 30, c.y + 48}, {c.x + 30, c.y + 48}, {c.x + 56, c.y + 18}, {c.x, c.y - 56}};
    p.polygon(outline, look::diamondDark);
    // The light facets stop at 18 above the centre here and at 12 above it below, so a 6 pixel
    // band of the dark outline stays visible between them.
    std::vector<Vec2> top{{c.x - 46, c.y + 18}, {c.x - 26, c.y + 40}, {c.x + 26, c.y + 40}, {c.x + 46, c.y + 18}};
    p.polygon(top, look::diamond);
    std::vector<Vec2> face{{c.x - 46, c.y + 12}, {c.x + 46, c.y + 12}, {c.x, c.y - 44}};
    p.polygon(face, look::diamond);
    std::vector<Vec2> shine{{c.x - 20, c.y + 36}, {c.x - 4, c.y + 36}, {c.x - 26, c.y + 14}, {c.x - 38, c.y + 14}};
    p.polygon(shine, {1, 1, 1, 0.6f});
}

void paintGear(Painter& p, Vec2 s) {
    Vec2 c{s.x / 2, s.y / 2};
    // Eight short strokes, 45 degrees apart, become the teeth; the ring drawn next covers their
    // inner parts and joins them.
    for (int i = 0; i < 8; ++i) p.line(polar(c, 30, i * 45.0f), polar(c, 54, i * 45.0f), 22, white);
    p.ring(c, 44, 20, white);
}

void paintPlay(Painter& p, Vec2 s) {
    std::vector<Vec2> tri{{s.x * 0.3f, s.y * 0.18f}, {s.x * 0.3f, s.y * 0.82f}, {s.x * 0.82f, s.y * 0.5f}};
    p.polygon(tri, white);
}

void paintShop(Painter& p, Vec2 s) {
    // The body spans 0.14 to 0.64 of the height and the ring's centre lies at 0.62, so the body
    // swallows the lower half and the rest reads as a handle.
    p.ring({s.x / 2, s.y * 0.62f}, 26, 9, white);
    p.fillRoundedRect({s.x * 0.2f, s.y * 0.14f, s.x * 0.6f, s.y * 0.5f}, 12, white);
}

void paintSpin(Painter& p, Vec2 s) {
    Vec2 c{s.x / 2, s.y / 2};
    p.ring(c, 54, 10, white);
    // Each stroke runs through the centre to the opposite side, so four strokes give eight spokes.
    for (int i = 0; i < 4; ++i) p.line(polar(c, 46, i * 45.0f), polar(c, 46, i * 45.0f + 180), 8, white);
    p.fillCircle(c, 12, white);
}

void paintStar(Painter& p, Vec2 s) {
    // A star standing on two tips reaches 58 up but only about 47 down. Lowering its centre to y
    // 60 on a 128 canvas evens the margins: 10 pixels above, 13 below.
    Vec2 c{s.x / 2, s.y / 2 - 4};
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) pts.push_back(polar(c, i % 2 == 0 ? 58.0f : 24.0f, 90 + i * 36.0f));
    p.polygon(pts, white);
}

void paintMore(Painter& p, Vec2 s) {
    // `q` is a square's side, `g` the gap and `o` the margin that centres the block. At 128 pixels
    // they are 38.4, 12.8 and 19.2, so the squares start at 19.2 and 70.4 and end 19.2 short of
    // the far edge.
    float q = s.x * 0.3f, g = s.x * 0.1f, o = (s.x - 2 * q - g) / 2;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) p.fillRoundedRect({o + i * (q + g), o + j * (q + g), q, q}, 10, white);
}

void paintClose(Painter& p, Vec2 s) {
    p.line({s.x * 0.25f, s.y * 0.25f}, {s.x * 0.75f, s.y * 0.75f}, 16, white);
    p.line({s.x * 0.25f, s.y * 0.75f}, {s.x * 0.75f, s.y * 0.25f}, 16, white);
}

void paintBack(Painter& p, Vec2 s) {
    p.line({s.x * 0.25f, s.y * 0.5f}, {s.x * 0.78f, s.y * 0.5f}, 16, white);
    p.line({s.x * 0.25f, s.y * 0.5f}, {s.x * 0.48f, s.y * 0.74f}, 16, white);
    p.line({s.x * 0.25f, s.y * 0.5f}, {s.x * 0.48f, s.y * 0.26f}, 16, white);
}

void paintShare(Painter& p, Vec2 s) {
    const Vec2 top{s.x * 0.7f, s.y * 0.76f}, middle{s.x * 0.3f, s.y * 0.5f}, bottom{s.x * 0.7f, s.y * 0.24f};
    p.line(middle, top, 10, white);
    p.line(middle, bottom, 10, white);
    for (Vec2 c : {top, middle, bottom}) p.fillCircle(c, s.x * 0.14f, white);
}

void paintCoin(Painter& p, Vec2 s) {
    // A thick gold coin seen a little from above: its rim below the face, a milled ring and a raised
    // star, lit from the top left. Nothing like the pause sign's two bars.
    Vec2 c{s.x / 2, s.y / 2 + 3};
    // At 128 pixels `r` is 60. The face spans y 7 to 127 and the rim, 6 lower, reaches down to 1,
    // so the centre's shift of 3 leaves one pixel free above and below.
    const float r = s.x / 2 - 4;
    p.fillCircle({c.x, c.y - 6}, r, look::coinDark);
    p.fillCircle(c, r, look::coinDark);
    p.fillCircle(c, r - 5, look::coin);
    p.ring(c, r - 13, 4, look::coinDark.withAlpha(0.7f));
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i)
        star.push_back(polar({c.x + 2, c.y - 2}, i % 2 == 0 ? 30.0f : 13.0f, 90 + i * 36.0f));
    p.polygon(star, look::coinDark);
    // The first star, 2 pixels right and down, is the shadow of the second. Without clearing, the
    // second polygon would also contain the shadow's ten points.
    star.clear();
    for (int i = 0; i < 10; ++i) star.push_back(polar(c, i % 2 == 0 ? 30.0f : 13.0f, 90 + i * 36.0f));
    p.polygon(star, Color::hex(0xffe08a));
    p.capsule({c.x - r * 0.55f, c.y + r * 0.45f}, {c.x - r * 0.25f, c.y + r * 0.68f}, 5, {1, 1, 1, 0.6f});
}

void paintArcher(Painter& p, Vec2 s) {
    // Drawn at the fighters' proportions: one stroke width, round ends, a round head. The picture is
    // cut to the figure, feet to arrowhead, so its rect is where it is seen.
    const Color c = look::figure;
    // The full square's side is recovered from the width alone: 230 / 0.72 is about 319. The
    // registered height must therefore keep the box's proportions.
    const float side = s.x / kArcherBox.x, u = side / 320;
    auto at = [&](float x, float y) {
        // Subtracting the box's origin moves the figure to the canvas corner: the foot at (0.3,
        // 0.08) lands near pixel (6, 6).
        return Vec2{(x - kArcherBoxOrigin.x) * side, (y - kArcherBoxOrigin.y) * side};
    };
    const float w = 9 * u;
    Vec2 hip = at(0.42f, 0.42f), neck = at(0.44f, 0.7f), head = at(0.45f, 0.8f);
    p.fillCircle(head, 16 * u, c);
    p.line(hip, neck, w, c);
    p.line(hip, at(0.3f, 0.08f), w, c);
    p.line(hip, at(0.56f, 0.08f), w, c);
    Vec2 grip = at(0.78f, 0.64f), pull = at(0.5f, 0.64f), elbow = at(0.47f, 0.58f);
    p.line(neck, grip, w, c);
    p.line(neck, elbow, w, c);
    p.line(elbow, pull, w, c);
    Vec2 bowCentre = at(0.62f, 0.64f);
    const float bowRadius = 0.26f * side;
    arc(p, bowCentre, bowRadius, -62, 62, 6 * u, c);
    // The string's ends use the same centre, radius and 62 degrees as the arc above; change them
    // together or the string comes off the bow.
    p.line(polar(bowCentre, bowRadius, 62), pull, 2 * u, c);
    p.line(polar(bowCentre, bowRadius, -62), pull, 2 * u, c);
    p.line(pull, at(0.95f, 0.64f), 3 * u, c);
    std::vector<Vec2> headTip{at(0.95f, 0.61f), at(0.99f, 0.64f), at(0.95f, 0.67f)};
    p.polygon(headTip, c);
    p.line(pull, at(0.46f, 0.61f), 3 * u, look::accent);
    p.line(pull, at(0.46f, 0.67f), 3 * u, look::accent);
}

}  // namespace

void registerSprites() {
    using eng::SpriteRegistry;
    SpriteRegistry::addProcedural(sprite::panel, 96, 96,
                                  [](Painter& p, Vec2 s) { p.fillRoundedRect({0, 0, s.x, s.y}, look::radius, white); },
                                  {0.5f, 0.5f}, {32, 32, 32, 32});
    SpriteRegistry::addProcedural(sprite::shadow, 128, 128, paintShadow, {0.5f, 0.5f}, {48, 48, 48, 48});
    // The borders take 38 of the 80 pixels on each side, which leaves a 4 pixel middle to stretch
    // while the round ends keep their shape.
    SpriteRegistry::addProcedural(sprite::pill, 80, 80,
                                  [](Painter& p, Vec2 s) { p.fillRoundedRect({0, 0, s.x, s.y}, s.y / 2, white); },
                                  {0.5f, 0.5f}, {38, 38, 38, 38});
    SpriteRegistry::addProcedural(sprite::disc, 128, 128,
                                  [](Painter& p, Vec2 s) { p.fillCircle({s.x / 2, s.y / 2}, s.x / 2 - 1, white); });
    SpriteRegistry::addProcedural(sprite::ring, 128, 128, [](Painter& p, Vec2 s) {
        p.ring({s.x / 2, s.y / 2}, s.x / 2 - 1, s.x * 0.14f, white);
    });
    SpriteRegistry::addProcedural(sprite::coin, 128, 128, paintCoin);
    SpriteRegistry::addProcedural(sprite::gem, 128, 128, paintDiamond);
    SpriteRegistry::addProcedural(sprite::gear, 128, 128, paintGear);
    SpriteRegistry::addProcedural(sprite::play, 128, 128, paintPlay);
    SpriteRegistry::addProcedural(sprite::cart, 128, 128, paintShop);
    SpriteRegistry::addProcedural(sprite::wheel, 128, 128, paintSpin);
    SpriteRegistry::addProcedural(sprite::star, 128, 128, paintStar);
    SpriteRegistry::addProcedural(sprite::grid, 128, 128, paintMore);
    SpriteRegistry::addProcedural(sprite::cross, 128, 128, paintClose);
    SpriteRegistry::addProcedural(sprite::back, 128, 128, paintBack);
    SpriteRegistry::addProcedural(sprite::share, 128, 128, paintShare);
    // The cast drops the fraction: 230.4 by 265.6 becomes 230 by 265 pixels.
    SpriteRegistry::addProcedural(sprite::archer, int(kArcherBox.x * 320), int(kArcherBox.y * 320),
                                  paintArcher);
}

}  // namespace content
