/*
 * Turns the points into a band of world positions, each with its own width and colour, and leaves
 * the drawing to Polyline. Fewer than two points draw nothing, which also keeps the division by n
 * valid.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Polyline.hpp"

namespace eng {

void LineRenderer::setPoint(int index, Vec2 p) {
    if (index >= 0 && index < int(points_.size())) points_[std::size_t(index)] = p;
}

void LineRenderer::draw(DrawContext& context) {
    if (!isActiveAndEnabled() || points_.size() < 2) return;
    const Affine2& m = transform().localToWorld();
    std::vector<PolylinePoint> band;
    float n = float(points_.size() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // Counts points, not length: the middle of three gets 0.5 wherever it lies.
        float t = float(i) / n;
        band.push_back({worldSpace_ ? points_[i] : m.point(points_[i]), startWidth_ + (endWidth_ - startWidth_) * t,
                        Color::lerp(startColor_, endColor_, t)});
    }
    Polyline::draw(context, band, material_.get());
}

}  // namespace eng
