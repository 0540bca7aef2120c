/*
 * Turns a run of points into triangles for the draw context. Without a texture the band is one
 * strip whose neighbouring segments share their corner vertices; with a texture each segment is
 * cut into separate quads at the texture's repeats, and the running texture coordinate links one
 * segment to the next. Both ways offset the points sideways by half their width.
 */
#include "engine/render/Polyline.hpp"

#include <cmath>
#include <vector>

#include "engine/render/DrawContext.hpp"
#include "engine/render/LineMaterial.hpp"

namespace eng {
namespace {
Vec2 perpendicular(Vec2 d) { return Vec2{-d.y, d.x}.normalized(); }

PolylinePoint lerp(const PolylinePoint& a, const PolylinePoint& b, float t) {
    return {Vec2::lerp(a.position, b.position, t), a.width + (b.width - a.width) * t, Color::lerp(a.color, b.color, t)};
}

void untextured(DrawContext& context, std::span<const PolylinePoint> points) {
    std::vector<Renderer::Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The normal averages the neighbouring segments so the band bends without gaps.
        Vec2 before = i > 0 ? points[i].position - points[i - 1].position : Vec2{};
        Vec2 after = i + 1 < points.size() ? points[i + 1].position - points[i].position : Vec2{};
        // Normalizing both directions first gives a short segment the same say as a long one: (1,
        // 0) followed by (0, 1) yields the normal of the diagonal. An end point has only one
        // neighbour to contribute.
        Vec2 n = perpendicular(before.normalized() + after.normalized());
        Vec2 half = n * (points[i].width / 2);
        vertices.push_back({points[i].position + half, points[i].color, {}});
        vertices.push_back({points[i].position - half, points[i].color, {}});
        if (i > 0) {
            // Each point adds two vertices, left then right of the path, so point i owns 2i and 2i
            // + 1 and joins the two before them.
            int k = int(2 * i);
            indices.insert(indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    context.triangles(std::move(vertices), indices);
}

void textured(DrawContext& context, std::span<const PolylinePoint> points, const LineMaterial& m) {
    std::string texture = context.textureOf(*m.texture());
    // The first point's width sets the repeat for the whole band: width 20 at scale 2 repeats
    // every 10 units. The floor on the scale avoids a division by zero.
    float repeatLength = points[0].width > 0 ? points[0].width / std::max(m.textureScale(), 1e-3f) : 1;
    float u = m.textureOffset();
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PolylinePoint &a = points[i - 1], &b = points[i];
        float length = Vec2::distance(a.position, b.position);
        // Coinciding points have no direction, and the interpolation below would divide by zero.
        if (length <= 0) continue;
        Vec2 n = perpendicular(b.position - a.position);
        float uEnd = u + length / repeatLength;
        // Pieces end at whole repeats, where the texture starts over.
        for (float from = u; from < uEnd - 1e-5f;) {
            // With u from 0.25 to 2.5 the pieces are 0.25-1, 1-2 and 2-2.5. The small tolerance in
            // the loop's test drops slivers left by rounding.
            float to = std::min(uEnd, std::floor(from) + 1);
            PolylinePoint p = lerp(a, b, (from - u) / (uEnd - u)), q = lerp(a, b, (to - u) / (uEnd - u));
            // u1 is built from u0 because taking the fraction of a whole `to` would give 0 where
            // the piece must end at 1.
            float u0 = from - std::floor(from), u1 = u0 + (to - from);
            std::vector<Renderer::Vertex> v{{p.position + n * (p.width / 2), p.color, {u0, 0}},
                                            {q.position + n * (q.width / 2), q.color, {u1, 0}},
                                            {q.position - n * (q.width / 2), q.color, {u1, 1}},
                                            {p.position - n * (p.width / 2), p.color, {u0, 1}}};
            context.triangles(std::move(v), kQuad, texture);
            from = to;
        }
        u = uEnd;
    }
}
}  // namespace

void Polyline::draw(DrawContext& context, std::span<const PolylinePoint> points, const LineMaterial* material) {
    if (points.size() < 2) return;
    if (material && material->texture())
        textured(context, points, *material);
    else
        untextured(context, points);
}

}  // namespace eng
