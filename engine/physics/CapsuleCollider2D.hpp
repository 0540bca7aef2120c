#pragma once
// A capsule collider: a segment rounded by a radius, one shape.
#include "engine/physics/Collider2D.hpp"

namespace eng {

/// Which way a capsule's long axis runs.
enum class CapsuleDirection { Vertical, Horizontal };

/// A capsule of a given bounding size: the points within half the short side of a segment along the
/// long axis that ends half the short side before each end; when the long side is not longer, a
/// single circle.
class CapsuleCollider2D : public Cloneable<CapsuleCollider2D, Collider2D> {
public:
    ColliderKind kind() const override { return ColliderKind::Capsule; }
    /// Full width and height in local units, the caps included.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    /// Axis of the capsule.
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    std::vector<ColliderShape> pieces() const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace eng
