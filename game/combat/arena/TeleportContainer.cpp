/*
 * Moves an object between two stations by setting its position directly, in steps taken by the
 * update. Joints to outside bodies are cut at the start, while those within the object's own
 * hierarchy stay. The moveFrom flag drives the glide: once it is cleared, by arrival or by a lost
 * station, the update does nothing more. The static helpers work on whichever transform they are
 * given and keep no state.
 */
#include "game/combat/arena/TeleportContainer.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/arena/TeleStation.hpp"

namespace game {

void TeleportContainer::awake() {
    // One carrier per object: a newer one replaces the rest.
    for (TeleportContainer* other : gameObject().getAll<TeleportContainer>())
        if (other != this) eng::destroy(other);
}

void TeleportContainer::start() { breakAllJoint(transform()); }

void TeleportContainer::update() {
    if (!moveFrom) return;
    TeleStation* station = from.get();
    if (!station) {
        eng::log::warn(fmt::format("{}: no station to glide to; the object stays", describe()));
        // Clearing the flag also keeps the warning from repeating every frame.
        moveFrom = false;
        return;
    }
    eng::Vec2 d = station->transform().position().xy() - transform().position().xy();
    float length = d.length();
    float reach = eng::Time::deltaTime() * fromSpeed;
    // The last step is cut to the remaining offset, so the glide can't overshoot. With a reach of
    // 2 and an offset of 5 the steps are 2, 2 and 1.
    transform().setPosition(transform().position().xy() + (length > reach ? d.normalized() * reach : d));
    // Tests the offset measured before this step, so after a final step longer than kArrived the
    // jump comes on the next update.
    if (length <= kArrived) switchStation();
}

void TeleportContainer::switchStation() {
    // Cleared before the target is looked up, so the glide ends even without a station to jump to.
    moveFrom = false;
    if (TeleStation* station = to.get())
        transform().setPosition(station->transform().position().xy());
    else
        eng::log::warn(fmt::format("{}: no station to jump to; the object rests here", describe()));
}

void TeleportContainer::breakAllJoint(eng::Transform& transform) {
    // The object's own joints count too: one of them to a body outside would still hold it.
    for (eng::Joint2D* joint : transform.gameObject().selfOrDescendants<eng::Joint2D>(true))
        if (!isJointConnectedBodyInTransform(*joint, transform)) eng::destroy(joint);
}

void TeleportContainer::enableSimulation(eng::Transform& transform, bool enable) {
    eng::GameObject& root = transform.gameObject();
    for (eng::Collider2D* c : root.descendants<eng::Collider2D>(true)) c->setEnabled(enable);
    for (eng::Rigidbody2D* b : root.descendants<eng::Rigidbody2D>(true)) b->setSimulated(enable);
    for (eng::Joint2D* j : root.descendants<eng::Joint2D>(true)) j->setEnabled(enable);
}

bool TeleportContainer::isChildOf(const eng::Transform& child, const eng::Transform& parent) {
    return child.gameObject().isChildOf(parent.gameObject());
}

bool TeleportContainer::isJointConnectedBodyInTransform(const eng::Joint2D& joint, const eng::Transform& parent) {
    eng::Rigidbody2D* body = getConnectedRigidbody(joint);
    // A null body means a joint to the world, which yields false and so gets the joint destroyed
    // by breakAllJoint.
    return body && isChildOf(body->transform(), parent);
}

eng::Rigidbody2D* TeleportContainer::getConnectedRigidbody(const eng::Joint2D& joint) { return joint.connectedBody(); }

}  // namespace game
