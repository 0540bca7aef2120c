#pragma once
// A line through points: width, colour from start to end, world or local points, a shared material.
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/LineMaterial.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

class LineRenderer : public Cloneable<LineRenderer, WorldRenderer> {
public:
    /// The points, in world space or in the object's space.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); }
    void setPoint(int index, Vec2 p);
    int pointCount() const { return int(points_.size()); }
    /// Changes the number of points (new ones at the origin).
    void setPointCount(int n) { points_.resize(n < 0 ? 0 : std::size_t(n)); }
    /// Whether the points are world positions (else they move with the object).
    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool on) { worldSpace_ = on; }
    /// Width at the first and at the last point.
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    /// Colour at the first and at the last point.
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setColors(Color start, Color end) { startColor_ = start, endColor_ = end; }
    /// The material, shared with every line of the same name; none draws plain colour.
    const std::shared_ptr<LineMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<LineMaterial> m) { material_ = std::move(m); }

    void draw(DrawContext& context) override;

private:
    std::vector<Vec2> points_;
    bool worldSpace_ = true;
    float startWidth_ = 10, endWidth_ = 10;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    std::shared_ptr<LineMaterial> material_;
};

}  // namespace eng
