#pragma once
// A waypoint path measured by length, so a tween runs along it at even speed.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/tween/Tweens.hpp"

namespace eng {

/// Straight segments through the waypoints, or a Catmull-Rom curve through them sampled finely.
class TweenPath {
public:
    TweenPath(const std::vector<Vec2>& waypoints, PathShape shape);
    /// Total length in world units.
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    /// The point at a fraction 0..1 of the length (values beyond extend nothing: they clamp).
    Vec2 at(float fraction) const;

private:
    std::vector<Vec2> points_;
    std::vector<float> lengths_;  // running length up to each point
};

}  // namespace eng
