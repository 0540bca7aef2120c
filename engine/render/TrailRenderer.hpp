#pragma once
// A fading band behind a moving object: points drop after `time` seconds.
#include <deque>

#include "engine/core/Math.hpp"
#include "engine/render/Keyframes.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

/// Records the object's world position each frame it moved at least `minVertexDistance`. Width and
/// colour follow the point's age: 0 at the head, 1 when it drops.
class TrailRenderer : public Cloneable<TrailRenderer, WorldRenderer> {
public:
    /// Seconds a point lives (game time).
    float time() const { return time_; }
    void setTime(float t) { time_ = t; }
    /// Width over age, times the multiplier.
    const LinearCurve& widthCurve() const { return widthCurve_; }
    void setWidthCurve(LinearCurve c) { widthCurve_ = std::move(c); }
    float widthMultiplier() const { return widthMultiplier_; }
    void setWidthMultiplier(float w) { widthMultiplier_ = w; }
    /// Colour over age.
    const ColorGradient& colorGradient() const { return gradient_; }
    void setColorGradient(ColorGradient g) { gradient_ = std::move(g); }
    /// Whether new points are recorded.
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    /// The distance the object moves before another point is recorded.
    float minVertexDistance() const { return minVertexDistance_; }
    void setMinVertexDistance(float d) { minVertexDistance_ = d; }
    /// Drops every point (also while inactive).
    void clear() { points_.clear(); }
    /// Points recorded and not yet dropped.
    int pointCount() const { return int(points_.size()); }

    void onEnable() override { clear(); }
    void lateUpdate() override;
    void draw(DrawContext& context) override;

private:
    struct Point {
        Vec2 position;
        double born;
    };
    float time_ = 0.5f;
    LinearCurve widthCurve_;
    float widthMultiplier_ = 10;
    ColorGradient gradient_;
    bool emitting_ = true;
    float minVertexDistance_ = 1;
    std::deque<Point> points_;
};

}  // namespace eng
