#pragma once
// A rectangle collider.
#include "engine/physics/Collider2D.hpp"

namespace eng {

/// An axis-aligned box in its object's local space (the object's rotation, scale and mirror apply).
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    ColliderKind kind() const override { return ColliderKind::Box; }
    /// Full width and height in local units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    std::vector<ColliderShape> pieces() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
