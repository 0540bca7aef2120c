/*
 * A new radius triggers a rebuild, which asks pieces() for one circle at the offset.
 */
#include "engine/physics/CircleCollider2D.hpp"

namespace eng {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::vector<ColliderShape> CircleCollider2D::pieces() const {
    return {{ColliderShape::Type::Circle, offset(), {}, radius_}};
}

}  // namespace eng
