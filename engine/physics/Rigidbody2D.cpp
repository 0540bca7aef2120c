/*
 * Keeps a body's settings and, while a Box2D body exists, mirrors them to it: setters store the
 * value first and then forward it, so calls made without a body still count when one is created.
 * Poses flow both ways. pushPose carries a changed transform into Box2D, while planWrite, write
 * and wrote, in that order, bring the result of a step back. The synced version, pose and angle
 * are what both directions compare against, so they must be refreshed whenever either side has
 * been brought in line.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "engine/physics/internal/PoseWrite.hpp"
#include "engine/physics/internal/Units.hpp"
#include "engine/physics/internal/VisualFrame.hpp"

namespace eng {

namespace {

// Static wins over FreezeAll, so a static body with every lock on stays static. A dynamic one with
// FreezeAll becomes kinematic, which forces and contacts cannot move.
b2BodyType box2dType(const BodySettings& s) {
    if (s.type == BodyType::Static) return b2_staticBody;
    if (s.type == BodyType::Kinematic || s.constraints == BodyConstraints::FreezeAll) return b2_kinematicBody;
    return b2_dynamicBody;
}

// The enum holds bits, so a mix such as FreezePositionX with FreezeRotation (1 + 4 = 5) can arrive
// here; it matches none of the three and is refused.
bool supported(BodyConstraints c) {
    return c == BodyConstraints::None || c == BodyConstraints::FreezeRotation ||
           c == BodyConstraints::FreezeAll;
}

}  // namespace

// Only the settings are copied. The Box2D body, the world and the sync state start empty, so two
// components never own the same body; the copy gets its own in createBody.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Cloneable<Rigidbody2D>(other), settings_(other.settings_) {}

Rigidbody2D::~Rigidbody2D() {
    releaseBody();
}

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::onEnable() {
    if (auto* world = detail::PhysicsWorld::find())
        createBody(*world);
    else
        log::error(fmt::format("{} has no physics world to live in", describe()));
}

void Rigidbody2D::onDisable() {
    releaseBody();
}
void Rigidbody2D::onDestroyRequested() {
    releaseBody();
}

void Rigidbody2D::onParentChanged() {
    // The world and body pointers are set and cleared together, so no world means there is no body
    // to update.
    if (!world_) return;
    world_->bodyMoved();
    // Colliders between the old and the new nearest body may now belong elsewhere.
    world_->reattachColliders(gameObject());
}

void Rigidbody2D::createBody(detail::PhysicsWorld& world) {
    // Makes a repeated call harmless and keeps an object already marked for destruction from
    // getting a new body.
    if (body_ || pendingDestroy()) return;
    const Affine2& m = transform().localToWorld();
    b2BodyDef def;
    def.type = box2dType(settings_);
    def.position = detail::toB2(m.translation());
    def.angle = m.visualAngle() * kDegToRad;
    def.linearVelocity = detail::toB2(settings_.velocity);
    def.angularVelocity = settings_.angularVelocity * kDegToRad;
    def.linearDamping = settings_.linearDrag;
    def.angularDamping = settings_.angularDrag;
    def.gravityScale = settings_.gravityScale;
    def.bullet = settings_.bullet;
    def.fixedRotation = freezeRotation();
    def.enabled = settings_.simulated;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    world_ = &world;
    body_ = world.box2d().CreateBody(&def);
    // The body was just made at the transform's pose, so both count as in sync and pushPose does
    // nothing until the transform changes.
    syncedVersion_ = transform().poseVersion();
    syncedPose_ = body_->GetTransform();
    syncedAngle_ = body_->GetAngle();
    world.add(*this);
    world.reattachColliders(gameObject());
    // Comes after the colliders are reattached, because Box2D computes mass and inertia from the
    // fixtures on the body.
    applyMass();
    world.createWaitingJoints();
}

// Reached from disabling, a destroy request and the destructor, often more than once for one body;
// after the first call the null check ends it.
void Rigidbody2D::releaseBody() {
    if (!body_) return;
    // Keep what the simulation reached, for a body made again later.
    settings_.velocity = detail::fromB2(body_->GetLinearVelocity());
    settings_.angularVelocity = body_->GetAngularVelocity() * kRadToDeg;
    // The members are cleared before anything is torn down, so code that runs during the
    // destruction already sees a component without a body.
    b2Body* body = body_;
    detail::PhysicsWorld* world = world_;
    body_ = nullptr;
    world_ = nullptr;
    world->remove(*this);
    // Box2D says goodbye to the fixtures and joints on it, so their components forget them.
    world->box2d().DestroyBody(body);
    // Colliders that belonged here may now find a body further up. This is skipped when the object
    // is going away itself.
    if (!gameObject().pendingDestroy()) world->reattachColliders(gameObject());
}

// Velocities are not saved here, as that would read the Box2D body. A later releaseBody finds no
// body and returns.
void Rigidbody2D::forgetWorld() {
    body_ = nullptr;
    world_ = nullptr;
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::setBodyType(BodyType type) {
    settings_.type = type;
    applyMotion();
}

void Rigidbody2D::setSimulated(bool on) {
    settings_.simulated = on;
    if (!body_ || body_->IsEnabled() == on) return;
    if (on) {
        syncedVersion_ = 0;  // take the transform's pose, whatever happened meanwhile
        pushPose();
    }
    // Enabling enters the fixtures into the broad phase at the body's current pose, so the
    // transform's pose has to be pushed before this.
    body_->SetEnabled(on);
}

// Box2D gives static and kinematic bodies a mass of zero, so for those the explicit setting is
// reported instead.
float Rigidbody2D::mass() const {
    return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : settings_.mass;
}

void Rigidbody2D::setMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(mass > 0)) {
        log::warn(fmt::format("{}: mass {} ignored (must be positive)", describe(), mass));
        return;
    }
    settings_.mass = mass;
    settings_.useAutoMass = false;
    applyMass();
}

void Rigidbody2D::setUseAutoMass(bool on) {
    settings_.useAutoMass = on;
    applyMass();
}

void Rigidbody2D::setMinInertia(float inertia) {
    settings_.minInertia = std::max(inertia, 0.0f);
    applyMass();
}

void Rigidbody2D::setLinearDrag(float drag) {
    settings_.linearDrag = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    settings_.angularDrag = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::setGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, and a sleeping one would go
        // on ignoring gravity.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setBullet(bool on) {
    settings_.bullet = on;
    if (body_) body_->SetBullet(on);
}

void Rigidbody2D::setConstraints(BodyConstraints constraints) {
    if (!supported(constraints)) {
        log::warn(
            fmt::format("{}: only no constraints, frozen rotation or all frozen are supported", describe()));
        return;
    }
    settings_.constraints = constraints;
    applyMotion();
}

bool Rigidbody2D::freezeRotation() const {
    // FreezeAll includes the rotation bit (7 & 4 = 4), so it counts as frozen rotation too.
    return (static_cast<unsigned>(settings_.constraints) &
            static_cast<unsigned>(BodyConstraints::FreezeRotation)) != 0;
}

// Replaces the whole set of constraints, so either value also ends FreezeAll.
void Rigidbody2D::setFreezeRotation(bool on) {
    setConstraints(on ? BodyConstraints::FreezeRotation : BodyConstraints::None);
}

void Rigidbody2D::setMaterial(std::string name) {
    settings_.material = std::move(name);
    // The search also meets colliders that belong to a nearer body further down; the check leaves
    // those alone.
    for (Collider2D* c : gameObject().selfOrDescendants<Collider2D>())
        if (c->attachedRigidbody() == this) c->applyMaterial();
}

void Rigidbody2D::applyMotion() {
    if (!body_) return;
    b2BodyType type = box2dType(settings_);
    if (body_->GetType() != type) {
        body_->SetType(type);
        world_->bodyMoved();
        if (type == b2_kinematicBody) {
            // Held still: a frozen body does not drift on with the speed it had.
            body_->SetLinearVelocity({0, 0});
            body_->SetAngularVelocity(0);
        }
    }
    if (body_->IsFixedRotation() != freezeRotation()) body_->SetFixedRotation(freezeRotation());
    // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures,
    // which drops an explicit mass, so it is applied again afterwards.
    applyMass();
    body_->SetAwake(true);
}

void Rigidbody2D::applyMass() {
    // Shapes edited in place leave Box2D's mass stale, so it is always recomputed here; an explicit
    // mass then goes on top, scaling the inertia so that the shape's mass distribution stays.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (settings_.useAutoMass && settings_.minInertia == 0) return;
    b2MassData data;
    body_->GetMassData(&data);
    if (!settings_.useAutoMass) {
        // With shapes giving mass 2 and inertia 3, an explicit mass of 4 doubles the inertia to 6.
        // Shapes without mass give no ratio to scale by, so the inertia becomes 0.
        data.I = data.mass > 0 ? data.I * settings_.mass / data.mass : 0;
        data.mass = settings_.mass;
    }
    // Box2D's inertia is about the body's origin; the least one is about the centre of mass.
    float offCentre = data.mass * b2Dot(data.center, data.center);
    // The parallel axis theorem moves the minimum to the origin: in Box2D units, mass 2 with its
    // centre 3 away adds 18, so a minimum of 5 becomes 23. An inertia of 0 is left at 0.
    if (data.I > 0) data.I = std::max(data.I, detail::torqueToB2(settings_.minInertia) + offCentre);
    body_->SetMassData(&data);
}

// ---------------------------------------------------------------- motion

Vec2 Rigidbody2D::velocity() const {
    return body_ ? detail::fromB2(body_->GetLinearVelocity()) : settings_.velocity;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    settings_.velocity = v;
    if (body_) body_->SetLinearVelocity(detail::toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : settings_.angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    settings_.angularVelocity = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return transform().position().xy();
    // Brings in a transform change made since the last sync, so the answer fits where the object
    // is now.
    pushPose();
    return detail::fromB2(body_->GetWorldCenter());
}

Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
    // Without a body there is no centre of mass to turn about, so the stored spin adds nothing.
    if (!body_) return settings_.velocity;
    pushPose();
    return detail::fromB2(body_->GetLinearVelocityFromWorldPoint(detail::toB2(worldPoint)));
}

void Rigidbody2D::addForce(Vec2 force) {
    // Without a body the force is dropped, not stored; the same holds for the other forces,
    // torques and impulses. The last argument wakes a sleeping body, which would otherwise ignore
    // it.
    if (body_) body_->ApplyForceToCenter(detail::toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (body_) body_->ApplyForce(detail::toB2(force), detail::toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque) {
    if (body_) body_->ApplyTorque(detail::torqueToB2(torque), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(detail::toB2(impulse), true);
}

void Rigidbody2D::addRelativeImpulse(Vec2 impulse) {
    // Turns the impulse from body axes to world axes: at 90 degrees, (1, 0) acts as (0, 1).
    if (body_) body_->ApplyLinearImpulseToCenter(b2Mul(body_->GetTransform().q, detail::toB2(impulse)), true);
}

void Rigidbody2D::addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    if (body_) body_->ApplyLinearImpulse(detail::toB2(impulse), detail::toB2(worldPoint), true);
}

void Rigidbody2D::addAngularImpulse(float impulse) {
    if (body_) body_->ApplyAngularImpulse(detail::torqueToB2(impulse), true);
}

bool Rigidbody2D::isAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

// ---------------------------------------------------------------- sync

void Rigidbody2D::pushPose() const {
    if (!body_ || transform().poseVersion() == syncedVersion_) return;
    const Affine2& m = transform().localToWorld();
    syncedVersion_ = transform().poseVersion();
    // An angle read from a matrix cannot tell whole turns apart while Box2D's angle counts them,
    // so the body's present angle is passed along.
    float angle = detail::nearestTurn(pushedAngle_.of(m), body_->GetAngle());
    body_->SetTransform(detail::toB2(m.translation()), angle);
    // SetTransform leaves a sleeping body asleep, so one moved into the air would hang there.
    body_->SetAwake(true);
    syncedPose_ = body_->GetTransform();
    syncedAngle_ = angle;
}

bool Rigidbody2D::planWrite(const detail::PoseWrite* carrier, detail::PoseWrite& plan) const {
    if (!body_ || body_->GetType() == b2_staticBody || !body_->IsEnabled()) return false;
    const b2Transform& xf = body_->GetTransform();
    // Unwrapped angles make this a plain difference: from 6.2 to 6.4 radians is about 11.5
    // degrees, with no jump at a full turn.
    plan.turned = (body_->GetAngle() - syncedAngle_) * kRadToDeg;
    // The parent moves with the nearest body above it, if that one moves.
    const Transform& t = transform();
    const Transform* p = t.parent();
    Affine2 parent = p ? p->localToWorld() : Affine2{};
    bool skewed = !detail::withoutSkew(parent);
    // Box2D moved the body from its pose at the last sync, which its transform still has, to its
    // pose now: a rigid motion that its subtree follows, the object's scale and mirror kept. Only
    // the bodies below and a write under skew need it.
    if (plan.carries || skewed) {
        // With no rotation, a body synced at x = 1 and now at x = 3 has a motion of +2 along x,
        // and its undo is -2.
        plan.motion = detail::frameOf(xf) * detail::rigidInverse(detail::frameOf(syncedPose_));
        plan.undo = detail::rigidInverse(plan.motion);
    }
    // Under a parent without skew the local angle turns by Box2D's turn less the parent's,
    // mirrored with the parent: Box2D's unwrapped angle keeps its whole turns and no angle is
    // taken out of a matrix.
    if (!skewed) {
        Vec2 at = detail::fromB2(xf.p);
        // The parent matrix still holds the pose from before the write-back, so the carrier's
        // motion is taken out first. If the carrier moved by +2 and took the parent from 1 to 3, a
        // body now at 5 is undone to 3, giving local 2, and 3 + 2 is 5 again. The carrier must
        // therefore be planned first, with its undo filled in.
        plan.position = parent.inverse().point(carrier ? carrier->undo.point(at) : at);
        float mirror = parent.determinant() < 0 ? -1.0f : 1.0f;
        // A body that turned 30 degrees under a carrier that turned 10 gains 20 locally, or -20
        // under a mirrored parent.
        plan.angle = t.localAngle() + mirror * (plan.turned - (carrier ? carrier->turned : 0));
    } else {
        // An empty angle tells write to use the world matrix, so a value left in the plan must be
        // cleared.
        plan.angle.reset();
        plan.world = plan.motion * t.localToWorld();
    }
    return true;
}

void Rigidbody2D::write(const detail::PoseWrite& plan) {
    if (plan.angle)
        transform().setLocalPlacement(plan.position, *plan.angle);
    else
        transform().setWorldMatrix(plan.world);  // reads the parent as the writes before left it
}

void Rigidbody2D::wrote() {
    syncedPose_ = body_->GetTransform();
    syncedAngle_ = body_->GetAngle();
    // The version is read after the transform was written, so pushPose does not take the
    // write-back for an outside move, which would set the pose again and keep the body awake.
    syncedVersion_ = writtenVersion_ = transform().poseVersion();
}

// Counts all ancestors, with or without a body: a root object gives 0 and its grandchild 2.
int Rigidbody2D::depth() const {
    int d = 0;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace eng
