/*
 * Answers Box2D's question whether two fixtures may collide, by combining the layer matrix with a
 * set of ignored collider pairs.
 */
#include "engine/physics/internal/ContactFilter.hpp"

#include <box2d/b2_fixture.h>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace eng::detail {

void ContactFilter::setIgnored(ObjectId a, ObjectId b, bool ignored) {
    if (ignored)
        ignored_.insert(ColliderPair::of(a, b));
    else
        ignored_.erase(ColliderPair::of(a, b));
}

bool ContactFilter::isIgnored(ObjectId a, ObjectId b) const {
    return !ignored_.empty() && ignored_.contains(ColliderPair::of(a, b));
}

void ContactFilter::forget(ObjectId collider) {
    // The hash covers both identities, so pairs naming one collider can only be found by scanning
    // the set.
    std::erase_if(ignored_, [collider](const ColliderPair& p) { return p.names(collider); });
}

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
    // A fixture with no collider behind it touches nothing.
    if (!ca || !cb) return false;
    return matrix_.collides(ca->gameObject().layer(), cb->gameObject().layer()) && !isIgnored(ca->id(), cb->id());
}

}  // namespace eng::detail
