/*
 * Turns waypoints into a polyline with a running length at each point, then finds a position by
 * searching those lengths. Both arrays are filled once in the constructor and keep matching
 * indices, which the lookup relies on.
 */
#include "engine/tween/TweenPath.hpp"

#include <algorithm>

namespace eng {
namespace {
constexpr int kSamplesPerSegment = 16;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 just shape the bend.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}
}  // namespace

TweenPath::TweenPath(const std::vector<Vec2>& waypoints, PathShape shape) {
    if (shape == PathShape::Linear || waypoints.size() < 3) {
        points_ = waypoints;
    } else {
        std::size_t n = waypoints.size();
        // The end segments lack an outer neighbour, so the end waypoint stands in for it.
        auto point = [&](std::ptrdiff_t i) {
            return waypoints[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
        };
        // Samples start at s = 1 because s = 0 would repeat the previous segment's end. Three
        // waypoints give 1 + 2 * 16 = 33 points.
        points_.push_back(waypoints.front());
        for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i)
            for (int s = 1; s <= kSamplesPerSegment; ++s)
                points_.push_back(catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                                             static_cast<float>(s) / kSamplesPerSegment));
    }
    float total = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += Vec2::distance(points_[i - 1], points_[i]);
        lengths_.push_back(total);
    }
}

Vec2 TweenPath::at(float fraction) const {
    if (points_.empty()) return {};
    float total = length();
    if (total <= 0 || fraction >= 1) return points_.back();
    if (fraction <= 0) return points_.front();
    float want = fraction * total;
    // The first length beyond `want`; the checks above keep it between 1 and the last index. With
    // lengths 0, 3, 7 and fraction 0.5, want is 3.5, i is 2 and the blend is 0.5 / 4 = 0.125.
    auto hi = std::upper_bound(lengths_.begin(), lengths_.end(), want);
    auto i = static_cast<std::size_t>(hi - lengths_.begin());
    float span = lengths_[i] - lengths_[i - 1];
    return Vec2::lerp(points_[i - 1], points_[i], span > 0 ? (want - lengths_[i - 1]) / span : 1);
}

}  // namespace eng
