/*
 * Rebuilds a live Box2D world as a plain one that can be stepped beside it. `of` copies the
 * settings, then the bodies with their fixtures, then the joints, and records for each body a twin
 * that ties it to its copy. After a step of the live world, `follow` checks those twins and notes
 * which bodies were moved by transform; `step` applies the notes before it steps the copy.
 * `twins_` and `joints_` are held oldest first, and `follow` relies on that order to pair bodies
 * by position.
 */
#include "bench/support/WorldCopy.hpp"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"

namespace bench {

namespace {

// The items of a Box2D list (newest first), oldest first.
template <class T>
std::vector<T*> oldestFirst(T* newest) {
    // A list that reads C, B, A from its head comes back as A, B, C; a null head gives an empty
    // vector.
    std::vector<T*> items;
    for (T* item = newest; item; item = item->GetNext()) items.push_back(item);
    return {items.rbegin(), items.rend()};
}

eng::Collider2D* colliderOf(b2Fixture& fixture) {
    // Null for a fixture whose user data is 0. Anything else is cast unchecked, so a live
    // fixture's user data must hold a Collider2D or nothing.
    return reinterpret_cast<eng::Collider2D*>(fixture.GetUserData().pointer);
}

int fixtureCount(b2Body& b) {
    int n = 0;
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// User data stays unset, so a copied body does not point at a live component; the twin keeps that
// value for `follow`. Mass is not part of a definition: `of` sets it once the fixtures exist.
b2BodyDef bodyDefOf(const b2Body& b) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.allowSleep = b.IsSleepingAllowed();
    def.awake = b.IsAwake();
    def.fixedRotation = b.IsFixedRotation();
    def.bullet = b.IsBullet();
    def.enabled = b.IsEnabled();
    def.gravityScale = b.GetGravityScale();
    return def;
}

// User data is left to `of`, which stores the value handed out by the copy's own filter instead of
// the live collider's pointer.
b2FixtureDef fixtureDefOf(b2Fixture& f) {
    b2FixtureDef def;
    def.shape = f.GetShape();  // the new world clones it
    def.density = f.GetDensity();
    def.friction = f.GetFriction();
    def.restitution = f.GetRestitution();
    def.restitutionThreshold = f.GetRestitutionThreshold();
    def.isSensor = f.IsSensor();
    def.filter = f.GetFilterData();
    return def;
}

// Null when the joint is of a kind the engine does not make (yet): the caller reports it.
b2Joint* copyJoint(b2World& world, b2Joint& j, b2Body* a, b2Body* b) {
    switch (j.GetType()) {
        case e_revoluteJoint: {
            auto& r = static_cast<b2RevoluteJoint&>(j);
            b2RevoluteJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.collideConnected = r.GetCollideConnected();
            def.localAnchorA = r.GetLocalAnchorA();
            def.localAnchorB = r.GetLocalAnchorB();
            // Read from the joint, not worked out from the present poses: a joint bent at this
            // moment would otherwise take its bend as angle zero, and its limits would shift with
            // it.
            def.referenceAngle = r.GetReferenceAngle();
            def.enableLimit = r.IsLimitEnabled();
            def.lowerAngle = r.GetLowerLimit();
            def.upperAngle = r.GetUpperLimit();
            def.enableMotor = r.IsMotorEnabled();
            def.motorSpeed = r.GetMotorSpeed();
            def.maxMotorTorque = r.GetMaxMotorTorque();
            return world.CreateJoint(&def);
        }
        case e_weldJoint: {
            auto& w = static_cast<b2WeldJoint&>(j);
            b2WeldJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.collideConnected = w.GetCollideConnected();
            def.localAnchorA = w.GetLocalAnchorA();
            def.localAnchorB = w.GetLocalAnchorB();
            def.referenceAngle = w.GetReferenceAngle();
            def.stiffness = w.GetStiffness();
            def.damping = w.GetDamping();
            return world.CreateJoint(&def);
        }
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<WorldCopy> WorldCopy::of(eng::detail::PhysicsWorld& source, std::string& error) {
    b2World& from = source.box2d();
    std::unique_ptr<WorldCopy> copy(new WorldCopy(source, from.GetGravity()));
    b2World& to = copy->world_;
    to.SetAllowSleeping(from.GetAllowSleeping());
    to.SetWarmStarting(from.GetWarmStarting());
    to.SetContinuousPhysics(from.GetContinuousPhysics());
    to.SetSubStepping(from.GetSubStepping());
    to.SetContactFilter(&copy->filter_);
    to.SetContactListener(&copy->listener_);
    copy->filter_.setMatrix(source.filter().matrix());

    // Box2D keeps bodies, fixtures and joints newest first: copying each list from its end keeps
    // the same order in the copy, and with it the same island and solver order.
    std::unordered_map<const b2Body*, b2Body*> bodies;
    std::vector<eng::Collider2D*> colliders;
    for (b2Body* b : oldestFirst(from.GetBodyList())) {
        b2BodyDef def = bodyDefOf(*b);
        b2Body* body = to.CreateBody(&def);
        bodies[b] = body;
        for (b2Fixture* f : oldestFirst(b->GetFixtureList())) {
            b2FixtureDef fixture = fixtureDefOf(*f);
            if (eng::Collider2D* c = colliderOf(*f)) {
                fixture.userData.pointer = copy->filter_.add({c->gameObject().layer(), c->id()});
                colliders.push_back(c);
            }
            body->CreateFixture(&fixture);
        }
        // Explicit masses and inertias are the engine's, not the fixtures' densities.
        if (b->GetType() == b2_dynamicBody) {
            // This has to follow the fixtures, because CreateFixture recomputes the body's mass
            // from them whenever a density is above zero.
            b2MassData mass;
            b->GetMassData(&mass);
            body->SetMassData(&mass);
        }
        copy->twins_.push_back({b, b->GetUserData().pointer, fixtureCount(*b), body});
    }
    copy->joints_ = oldestFirst(from.GetJointList());
    // Every body is in the map by now, so `at` finds both ends. An unknown kind drops the
    // half-built copy together with its world.
    for (b2Joint* j : copy->joints_) {
        if (!copyJoint(to, *j, bodies.at(j->GetBodyA()), bodies.at(j->GetBodyB()))) {
            error = fmt::format("the world copy does not know Box2D joint type {}",
                                static_cast<int>(j->GetType()));
            return nullptr;
        }
    }
    // Pairs ignored by code: asked of the live filter once for every pair of distinct colliders.
    std::sort(colliders.begin(), colliders.end());
    // A collider with several fixtures was pushed once for each; sorting puts the repeats side by
    // side for `unique`. Four distinct colliders then take 6 questions, n of them n(n-1)/2.
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t k = i + 1; k < colliders.size(); ++k)
            if (source.filter().isIgnored(colliders[i]->id(), colliders[k]->id()))
                copy->filter_.ignore(colliders[i]->id(), colliders[k]->id());
    return copy;
}

bool WorldCopy::follow() {
    b2World& live = source_.box2d();
    // Equal counts keep the index below inside `twins_`: with three twins, the first live body
    // meets twins_[2] and the last twins_[0]. Joints are compared as pointers only, so one
    // destroyed since the copy is not dereferenced.
    if (live.GetBodyCount() != static_cast<int>(twins_.size()) || oldestFirst(live.GetJointList()) != joints_)
        return false;
    moves_.clear();
    std::size_t i = 0;
    for (b2Body* b = live.GetBodyList(); b; b = b->GetNext()) {
        const Twin& t = twins_[twins_.size() - 1 - i++];  // the live list runs newest first
        if (b != t.live || b->GetUserData().pointer != t.owner || b->GetType() != t.copy->GetType() ||
            b->IsEnabled() != t.copy->IsEnabled() || fixtureCount(*b) != t.fixtures)
            return false;
        bool moved = b->GetPosition() != t.copy->GetPosition() || b->GetAngle() != t.copy->GetAngle();
        bool still = b->GetLinearVelocity() == b2Vec2_zero && b->GetAngularVelocity() == 0;
        // Dynamic bodies, and kinematic ones with a velocity, are left out because Step moves them
        // in the copy as well; placing them here would overwrite the copy's own simulation.
        if (moved && (b->GetType() == b2_staticBody || (b->GetType() == b2_kinematicBody && still)))
            moves_.push_back({t.copy, b->GetPosition(), b->GetAngle()});
    }
    return true;
}

void WorldCopy::step(float dt) {
    // Box2D refuses SetTransform during a step, so the moves go in first. Clearing them keeps a
    // second step without `follow` from putting the bodies back at old poses.
    for (const Move& m : moves_) m.body->SetTransform(m.position, m.angle);
    moves_.clear();
    world_.Step(dt, 8, 3);
}

}  // namespace bench
