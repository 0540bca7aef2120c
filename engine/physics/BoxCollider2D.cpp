/*
 * A new size triggers a rebuild, which asks pieces() for one half-extent box.
 */
#include "engine/physics/BoxCollider2D.hpp"

namespace eng {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

std::vector<ColliderShape> BoxCollider2D::pieces() const {
    return {{ColliderShape::Type::Box, offset(), size_ * 0.5f, 0}};
}

}  // namespace eng
