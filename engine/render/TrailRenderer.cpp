/*
 * Keeps a queue of timed positions, oldest in front, and draws it as one band. Each late update
 * drops expired points before it may add a new one; drawing turns the ages into widths and
 * colours.
 */
#include "engine/render/TrailRenderer.hpp"

#include <vector>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Polyline.hpp"

namespace eng {

void TrailRenderer::lateUpdate() {
    double now = Time::time();
    while (!points_.empty() && now - points_.front().born >= time_) points_.pop_front();
    // Comes after the expiry above, so a trail that stops emitting still fades out.
    if (!emitting_) return;
    Vec2 here = transform().position().xy();
    if (points_.empty() || Vec2::distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

void TrailRenderer::draw(DrawContext& context) {
    if (!isActiveAndEnabled() || points_.empty() || time_ <= 0) return;
    double now = Time::time();
    std::vector<PolylinePoint> band;
    auto add = [&](Vec2 p, double born) {
        // A point born 0.2 s ago with a time of 0.5 s has age 0.4. Capped at 1, since time_ may
        // have been shortened since the last update.
        float age = std::min(1.0f, float((now - born) / time_));
        band.push_back({p, widthCurve_.evaluate(age) * widthMultiplier_, gradient_.evaluate(age)});
    };
    // Oldest last, so the band starts at the object.
    if (emitting_) add(transform().position().xy(), now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
    Polyline::draw(context, band, nullptr);
}

}  // namespace eng
