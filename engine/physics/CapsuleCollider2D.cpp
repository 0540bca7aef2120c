/*
 * Holds a capsule's size and direction, asks for a shape rebuild when either is set, and describes
 * the capsule as a single piece.
 */
#include "engine/physics/CapsuleCollider2D.hpp"

namespace eng {

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    shapeChanged();
}

std::vector<ColliderShape> CapsuleCollider2D::pieces() const {
    bool vertical = direction_ == CapsuleDirection::Vertical;
    // Work in (across, along) and swap back for a horizontal capsule.
    float across = vertical ? size_.x : size_.y;
    float along = vertical ? size_.y : size_.x;
    auto axes = [vertical](float a, float b) { return vertical ? Vec2{a, b} : Vec2{b, a}; };
    float r = across * 0.5f;
    if (along <= across) return {{ColliderShape::Type::Circle, offset(), {}, r}};
    // Size 0.5 by 1, vertical: r and half are both 0.25, so core plus cap reaches 0.5 from the
    // centre.
    float half = (along - across) * 0.5f;
    return {{ColliderShape::Type::Capsule, offset(), axes(0, half), r}};
}

}  // namespace eng
