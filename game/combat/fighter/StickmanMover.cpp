/*
 * Walking is driven by a physics body below the mover: walk and stopWalk set its velocity and play
 * the matching clip, and update copies its position to the fighter's placeholder. resetPosition
 * copies the other way, to line the body up before following starts.
 */
#include "game/combat/fighter/StickmanMover.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"

namespace game {

namespace {

StickmanArcherController* archerOf(const StickmanUpdater* placeholder) {
    StickmanArcherCharacter* c = placeholder ? placeholder->stickman.get() : nullptr;
    return c ? c->archer() : nullptr;
}

}  // namespace

StickmanMover::StickmanMover() {
    // The static initialiser runs once, so the handler names are registered by the first mover
    // built and not again by its clones.
    static const bool registered = [] {
        eng::Handlers::add("walk", &StickmanMover::walk);
        eng::Handlers::add("stopWalk", &StickmanMover::stopWalk);
        eng::Handlers::add("resetPosition", &StickmanMover::resetPosition);
        return true;
    }();
    (void)registered;
}

void StickmanMover::awake() {
    for (auto& child : gameObject().children())
        if ((rigidBody_ = child->getInChildren<eng::Rigidbody2D>(true))) break;
    // Must follow the body search: without a body resetPosition does nothing, and the first update
    // would pull the fighter to wherever the walker stands.
    setMovable(stickman);
}

void StickmanMover::setMovable(eng::Ref<eng::Transform> target) {
    stickman = target;
    eng::Transform* t = stickman.get();
    // A null target clears the placeholder, after which update and resetPosition do nothing.
    stickmanUpdater_ = t ? t->gameObject().getInChildren<StickmanUpdater>(true) : nullptr;
    resetPosition();
}

void StickmanMover::resetPosition() {
    StickmanUpdater* placeholder = stickmanUpdater_.get();
    eng::Rigidbody2D* body = rigidBody_.get();
    if (placeholder && body) body->transform().setPosition(placeholder->transform().position());
}

void StickmanMover::update() {
    StickmanUpdater* placeholder = stickmanUpdater_.get();
    eng::Rigidbody2D* body = rigidBody_.get();
    StickmanArcherController* archer = archerOf(placeholder);
    if (!body || !archer || !archer->alive() || !placeholder->gameObject().activeInHierarchy()) return;
    placeholder->transform().setPosition(body->transform().position());
}

void StickmanMover::walk(float speed) {
    if (eng::Rigidbody2D* body = rigidBody_.get()) body->setVelocity({speed, 0});
    // A placeholder without a fighter still walks, only without the walking clip.
    if (StickmanArcherController* archer = archerOf(stickmanUpdater_.get())) {
        // Zero counts as forwards, so walk(0) plays the walking clip on the spot; stopWalk is the
        // way to stand.
        if (speed >= 0)
            archer->walkToWard();
        else
            archer->walkBackWard();
    }
}

void StickmanMover::stopWalk() {
    if (eng::Rigidbody2D* body = rigidBody_.get()) body->setVelocity({0, 0});
    if (StickmanArcherController* archer = archerOf(stickmanUpdater_.get())) archer->walkStop();
}

eng::Routine StickmanMover::moveBy(float speed) {
    for (;;) {
        // Scaled by frame time: speed 2 over a 0.02 s frame moves 0.04 units.
        transform().setPosition(transform().position() + eng::Vec3{speed * eng::Time::deltaTime(), 0, 0});
        co_await eng::wait::nextFrame();
    }
}

}  // namespace game
