/*
 * Builds curves from keys and evaluates them with cubic Hermite interpolation between neighbouring
 * keys. The constructor and addKey keep the keys in time order, which the binary search in
 * evaluateKeys relies on.
 */
#include "engine/anim/AnimationCurve.hpp"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and can form a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve AnimationCurve::polyline(std::vector<CurveKey> points) {
    AnimationCurve c(std::move(points));
    auto& k = c.keys_;
    // Each segment sets the tangents at its two ends, so a key can have a different slope on
    // either side and the corner stays sharp.
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        float dt = k[i + 1].time - k[i].time;
        float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return c;
}

void AnimationCurve::addKey(CurveKey key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::evaluateKeys(float t) const {
    if (keys_.empty()) return 0;
    const CurveKey& first = keys_.front();
    const CurveKey& last = keys_.back();
    float span = last.time - first.time;
    t = first.time + wrapTime(wrap, t - first.time, span);
    // These two returns also guarantee that the search below finds a key with another before it.
    if (t <= first.time) return first.value;
    if (t >= last.time) return last.value;
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& k1 = *hi;
    const CurveKey& k0 = *(hi - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float u = (t - k0.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1;
    float h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2;
    float h11 = u3 - u2;
    // Tangents are value per unit of time, hence the factor dt. For linear(0, 0, 2, 6) the slope
    // is 3; at t = 0.5, u is 0.25 and the terms 0.84375 + 0.9375 - 0.28125 give 1.5.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace eng
