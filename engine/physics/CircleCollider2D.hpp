#pragma once
// A circle collider.
#include "engine/physics/Collider2D.hpp"

namespace eng {

/// A circle in its object's local space; under a non-uniform scale the radius takes the largest.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    ColliderKind kind() const override { return ColliderKind::Circle; }
    /// Radius in local units.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::vector<ColliderShape> pieces() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
