/*
 * Keeps one Box2D joint in step with the component's settings and with the two bodies it links.
 * Enabling registers the component with the physics world, and `tryCreate` builds the joint once
 * both bodies have a Box2D body, leaving the concrete type to the subclass's `makeJoint`. Setters
 * that affect the definition go through `rebuild`, which destroys the joint and tries again.
 * `world_` is set exactly while the component is registered, so it guards both rebuilding and
 * release.
 */
#include "engine/physics/Joint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "engine/physics/internal/Units.hpp"

namespace eng {

// Copies settings only: `world_`, `joint_` and `broken_` keep their defaults, so a copy never
// shares the source's Box2D joint and starts unbroken even if the source broke.
Joint2D::Joint2D(const Joint2D& other)
    : Component(other),
      connected_(other.connected_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigure_(other.autoConfigure_),
      collideConnected_(other.collideConnected_),
      breakForce_(other.breakForce_),
      breakTorque_(other.breakTorque_) {}

Joint2D::~Joint2D() { release(); }

Rigidbody2D* Joint2D::connectedBody() const { return connected_.get(); }

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    rebuild();
}

void Joint2D::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    rebuild();
}

void Joint2D::setConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    rebuild();
}

void Joint2D::setEnableCollision(bool on) {
    collideConnected_ = on;
    rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().get<Rigidbody2D>(); }

Vec2 Joint2D::reactionForce() const {
    if (!joint_) return {};
    return detail::fromB2(joint_->GetReactionForce(1 / world_->lastStep()));
}

float Joint2D::reactionTorque() const {
    if (!joint_) return 0;
    return detail::torqueFromB2(joint_->GetReactionTorque(1 / world_->lastStep()));
}

void Joint2D::onEnable() {
    if (auto* world = detail::PhysicsWorld::find()) {
        if (broken_) return;
        world_ = world;
        world->add(*this);
    } else {
        log::error(fmt::format("{} has no physics world to live in", describe()));
    }
}

void Joint2D::onDisable() { release(); }
void Joint2D::onDestroyRequested() { release(); }

// Before enabling there is no world, so setters just store their value. `joint_` must be cleared
// before `tryCreate`, which otherwise takes the destroyed joint for a live one and returns true.
void Joint2D::rebuild() {
    if (!world_) return;
    if (joint_) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
    if (!tryCreate()) world_->jointWaits();
}

bool Joint2D::tryCreate() {
    if (joint_) return true;
    if (!world_ || broken_ || pendingDestroy()) return false;
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->body_) return false;
    b2Body* other = &world_->anchorBody();
    Rigidbody2D* connected = connected_.get();
    if (connected_.isSet()) {
        // A connected body that is gone or not simulated yet: wait (never fall back to the world).
        if (!connected || !connected->body_ || connected->pendingDestroy()) return false;
        other = connected->body_;
    }
    if (other == own->body_) {
        log::error(fmt::format("{} connects its body to itself", describe()));
        return false;
    }
    // Either body may be out of the simulation, where poses are pushed only when needed.
    own->pushPose();
    if (connected) connected->pushPose();
    Vec2 worldAnchor = transform().transformPoint(anchor_);
    // The computed anchor overwrites the stored one, so `connectedAnchor()` returns it afterwards
    // and it stays in force if auto-configure is later turned off.
    if (autoConfigure_)
        connectedAnchor_ = connected ? connected->transform().inverseTransformPoint(worldAnchor) : worldAnchor;
    Vec2 worldConnected = connected ? connected->transform().transformPoint(connectedAnchor_) : connectedAnchor_;
    b2Vec2 a = own->body_->GetLocalPoint(detail::toB2(worldAnchor));
    b2Vec2 b = other->GetLocalPoint(detail::toB2(worldConnected));
    joint_ = makeJoint(*own->body_, *other, {a.x, a.y}, {b.x, b.y});
    return joint_ != nullptr;
}

void Joint2D::fillCommon(b2JointDef& def, b2Body& a, b2Body& b) const {
    def.bodyA = &a;
    def.bodyB = &b;
    def.collideConnected = collideConnected_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
}

// Safe to repeat: disable, destroy request and destructor all come here, and after the first call
// `world_` is null. A joint still waiting for a body has no `joint_` but must be unregistered all
// the same.
void Joint2D::release() {
    if (!world_) return;
    if (joint_) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
    world_->remove(*this);
    world_ = nullptr;
}

void Joint2D::forgetWorld() {
    joint_ = nullptr;
    world_ = nullptr;
}

// Needs a live `joint_` and a non-zero dt. Box2D turns the step's impulse into a force by
// multiplying by 1/dt: with dt 0.02, an impulse of 2 reads as 100 before unit conversion. A
// reaction equal to the limit holds; infinity or the largest float turns that check off.
bool Joint2D::overLimit(float dt) const {
    float inv = 1 / dt;
    bool finiteForce = std::isfinite(breakForce_) && breakForce_ < std::numeric_limits<float>::max();
    bool finiteTorque = std::isfinite(breakTorque_) && breakTorque_ < std::numeric_limits<float>::max();
    if (finiteForce && detail::fromB2(joint_->GetReactionForce(inv)).length() > breakForce_) return true;
    return finiteTorque && std::abs(detail::torqueFromB2(joint_->GetReactionTorque(inv))) > breakTorque_;
}

}  // namespace eng
