/*
 * Turns shapes into signed distances, negative inside and measured in pixels, and hands each with
 * a bounding box to one shared rasteriser that converts distance into coverage. Gradients,
 * pictures and sharp rectangles on whole pixels skip the distances and write to the target
 * directly. Pixel (x, y) is sampled at its centre, (x + 0.5, y + 0.5), throughout. Nothing but the
 * target is kept between calls, so a later shape simply blends over the earlier ones.
 */
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {
// Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
// corners. For a 10 by 10 box at the origin with radius 2, the point (5, 9) gives q = (-3, 1), so
// 1 - 2 = -1: one pixel inside the top edge.
float roundedBoxDistance(Vec2 p, Rect r, float radius) {
    // Limiting the radius to half the shorter side keeps `half` from going negative; std::clamp
    // needs that limit to be at least 0, so the rectangle's size must not be negative.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    Vec2 c = r.center();
    Vec2 half{r.width / 2 - radius, r.height / 2 - radius};
    Vec2 q{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.lengthSquared();
    // A segment of no length takes t = 0 and so measures to `a`, which avoids dividing by zero and
    // makes such a capsule a circle.
    float t = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::distance(p, a + ab * t);
}

Rect grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
}  // namespace

// `bounds` must reach at least half a pixel beyond the shape, or the smoothed edge is cut off. It
// is clipped to the target here, so callers may pass boxes that lie partly or wholly outside.
template <class Sdf>
void Painter::shade(Rect bounds, Color c, Sdf&& sdf) {
    int x0 = std::max(0, int(std::floor(bounds.x))), y0 = std::max(0, int(std::floor(bounds.y)));
    int x1 = std::min(target_.width(), int(std::ceil(bounds.x + bounds.width)));
    int y1 = std::min(target_.height(), int(std::ceil(bounds.y + bounds.height)));
    // Every shape's distance changes by at most one per pixel moved, so one sample at a tile's
    // centre tells whether the whole tile is covered or untouched: only tiles across an edge are
    // shaded pixel by pixel. `reach` is more than any pixel centre's distance from the tile's.
    constexpr int tile = 8;
    constexpr float reach = tile * 0.7072f;
    for (int ty = y0; ty < y1; ty += tile) {
        const int ey = std::min(ty + tile, y1);
        for (int tx = x0; tx < x1; tx += tile) {
            const int ex = std::min(tx + tile, x1);
            const float d = sdf(Vec2{(tx + ex) * 0.5f, (ty + ey) * 0.5f});
            // With a reach of about 5.66 the limit is about 6.16: a centre distance of 7 skips the
            // tile, -7 fills it by rows, and 3 has its pixels sampled one by one.
            if (d >= 0.5f + reach) continue;
            if (d <= -0.5f - reach) {
                for (int y = ty; y < ey; ++y) target_.blendRow(tx, ex, y, c, 1);
                continue;
            }
            for (int y = ty; y < ey; ++y)
                for (int x = tx; x < ex; ++x) {
                    // The edge itself gives half coverage, fading to 0 half a pixel outside and to
                    // 1 half a pixel inside; a distance of 0.25 gives 0.25.
                    float coverage = std::clamp(0.5f - sdf(Vec2{x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                    if (coverage > 0) target_.blend(x, y, c, coverage);
                }
        }
    }
}

void Painter::fillRoundedRect(Rect r, float radius, Color c) {
    auto whole = [](float v) { return std::floor(v) == v; };
    if (radius <= 0 && whole(r.x) && whole(r.y) && whole(r.width) && whole(r.height)) {
        // Sharp edges on pixel borders leave every pixel fully in or out: no smoothing to work out.
        int x0 = int(r.x), x1 = int(r.x + r.width), y0 = std::max(0, int(r.y));
        // Only the rows are clipped here, because blendRow clips x0 and x1 itself.
        int y1 = std::min(target_.height(), int(r.y + r.height));
        for (int y = y0; y < y1; ++y) target_.blendRow(x0, x1, y, c, 1);
        return;
    }
    shade(grow(r, 1), c, [&](Vec2 p) { return roundedBoxDistance(p, r, radius); });
}

void Painter::strokeRoundedRect(Rect r, float radius, float width, Color c) {
    shade(grow(r, 1), c, [&](Vec2 p) {
        float d = roundedBoxDistance(p, r, radius);
        // Keeps what is inside the outer edge and no deeper than `width`. With width 3, a depth of
        // 1 gives max(-1, -2) = -1, painted; a depth of 5 gives max(-5, 2) = 2, left alone.
        return std::max(d, -d - width);
    });
}

void Painter::fillCircle(Vec2 center, float radius, Color c) {
    Rect b{center.x - radius - 1, center.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
    shade(b, c, [&](Vec2 p) { return Vec2::distance(p, center) - radius; });
}

void Painter::ring(Vec2 center, float radius, float width, Color c) {
    Rect b{center.x - radius - 1, center.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
    // Measures from the band's middle circle: for radius 10 and width 4 that is 8, so a point 9
    // from the centre gives 1 - 2 = -1, inside, and one 5 away gives 3 - 2 = 1, outside.
    shade(b, c, [&](Vec2 p) { return std::abs(Vec2::distance(p, center) - (radius - width / 2)) - width / 2; });
}

void Painter::capsule(Vec2 a, Vec2 b, float radius, Color c) {
    Rect box{std::min(a.x, b.x) - radius - 1, std::min(a.y, b.y) - radius - 1,
             std::abs(a.x - b.x) + 2 * radius + 2, std::abs(a.y - b.y) + 2 * radius + 2};
    shade(box, c, [&](Vec2 p) { return segmentDistance(p, a, b) - radius; });
}

void Painter::polygon(std::span<const Vec2> points, Color c) {
    if (points.size() < 3) return;
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    shade(grow({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, 1), c, [&](Vec2 p) {
        float d = 1e30f;
        bool inside = false;
        // `j` trails `i` by one and starts at the last point, so the closing edge is included
        // without repeating the first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vec2 a = points[i], b = points[j];
            d = std::min(d, segmentDistance(p, a, b));
            // Counts the edges crossed by a ray going right from p; an odd count means inside. The
            // two comparisons differ only for an edge that spans p.y, so a horizontal edge never
            // reaches the division and a shared corner is not counted twice.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -d : d;
    });
}

void Painter::gradient(Rect r, Color from, Color to, bool horizontal) {
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(target_.width(), int(r.x + r.width)), y1 = std::min(target_.height(), int(r.y + r.height));
    // Pixel centres never quite reach the end colours: across a width of 4 from x = 0, t runs
    // 0.125, 0.375, 0.625, 0.875.
    auto at = [&](float t) { return Color::lerp(from, to, std::clamp(t, 0.0f, 1.0f)); };
    if (horizontal) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) target_.blend(x, y, at((x + 0.5f - r.x) / r.width), 1);
        return;
    }
    for (int y = y0; y < y1; ++y) target_.blendRow(x0, x1, y, at((y + 0.5f - r.y) / r.height), 1);
}

// Walks the target's pixels and maps each back into the source, so enlarging or turning leaves no
// holes. A transform with determinant 0 has no inverse and draws nothing.
void Painter::picture(const Pixmap& source, const Affine2& toTarget, Color tint) {
    if (source.empty() || toTarget.determinant() == 0) return;
    const float w = float(source.width()), h = float(source.height());
    const Vec2 corners[] = {toTarget.point({0, 0}), toTarget.point({w, 0}), toTarget.point({w, h}),
                            toTarget.point({0, h})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(target_.width(), int(std::ceil(maxX)));
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(target_.height(), int(std::ceil(maxY)));
    const Affine2 back = toTarget.inverse();
    // Bilinear, with the source's outside reading clear so that edges are smoothed too.
    auto sample = [&](Vec2 p) {
        // Colours sit at pixel centres, hence the half-pixel shift: p.x = 3 gives fx = 2.5, an
        // even mix of columns 2 and 3.
        const float fx = p.x - 0.5f, fy = p.y - 0.5f;
        const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        const float tx = fx - ix, ty = fy - iy;
        Color out{0, 0, 0, 0};
        const std::pair<int, int> taps[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (auto [dx, dy] : taps) {
            const float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const Color c = source.at(ix + dx, iy + dy);
            // Premultiplied while summing, so a clear neighbour does not darken the edge.
            out.r += c.r * c.a * weight, out.g += c.g * c.a * weight, out.b += c.b * c.a * weight;
            out.a += c.a * weight;
        }
        // Back to straight alpha, which Pixmap::blend expects.
        if (out.a > 0) out.r /= out.a, out.g /= out.a, out.b /= out.a;
        return out;
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 at = back.point({x + 0.5f, y + 0.5f});
            // Beyond this margin all four taps fall outside the source and read clear, so skipping
            // changes nothing in the result.
            if (at.x < -1 || at.y < -1 || at.x > w + 1 || at.y > h + 1) continue;
            const Color c = sample(at);
            if (c.a <= 0) continue;
            target_.blend(x, y, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, 1);
        }
}

}  // namespace eng
