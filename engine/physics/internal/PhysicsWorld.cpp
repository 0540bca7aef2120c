#include "engine/physics/internal/PhysicsWorld.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ComponentHooks.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/Units.hpp"
#include "engine/physics/internal/VisualFrame.hpp"

namespace eng::detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kUnlimitedRay = 100000.0f;
/// What follows a transform's moves for the world.
constexpr int kBodyWatch = 1;
constexpr int kColliderWatch = 2;

/// Collects the fixtures a ray meets; Box2D reports them in no particular order.
class RayCollector : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1;  // keep going: every collider on the ray is wanted
    }
    std::vector<Hit> hits;
};

/// Collects the fixtures whose bounding boxes meet a box.
class BoxCollector : public b2QueryCallback {
public:
    explicit BoxCollector(std::vector<b2Fixture*>& into) : fixtures(into) { fixtures.clear(); }
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*>& fixtures;
};

// Box2D metres a point may lie outside a shape's box and still be tested against the shape.
constexpr float kBoxHair = 1e-4f;

std::vector<b2Fixture*> fixturesNear(b2World& world, Vec2 centre, float radius) {
    std::vector<b2Fixture*> found;
    BoxCollector collect(found);
    b2AABB box;
    b2Vec2 c = toB2(centre);
    float r = lengthToB2(radius);
    box.lowerBound = c - b2Vec2(r, r);
    box.upperBound = c + b2Vec2(r, r);
    world.QueryAABB(&collect, box);
    return found;
}

// Sorting puts repeats side by side, which unique needs: colliders with serials 7, 3, 7 become 3,
// 7.
void sortByCreation(std::vector<Collider2D*>& colliders) {
    std::sort(colliders.begin(), colliders.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(toB2({0, -981}))) {
    world_->SetContactFilter(&filter_);
    world_->SetContactListener(&recorder_);
    world_->SetDestructionListener(this);
    // A default definition gives a static body at the origin. It is not entered in bodies_, so no
    // pose is pushed to it or written from it.
    b2BodyDef def;
    anchor_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    shutdown();
}

// Gives null when there is no engine or it has no physics system, so callers have to check.
PhysicsWorld* PhysicsWorld::find() {
    if (!Engine::exists()) return nullptr;
    auto* system = Engine::current().system<PhysicsSystem>();
    return system ? &system->world() : nullptr;
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    world_->SetGravity(toB2(gravity));
    // Sleeping bodies would not notice a new gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::refilterAll() {
    for (Collider2D* c : colliders_) c->refilter();
}

void PhysicsWorld::refilter(const Collider2D& collider) {
    collider.refilter();
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::add(Rigidbody2D& body) {
    bodies_.push_back(&body);
    bodiesSorted_ = false;
    body.moveWatch_ = {&body, kBodyWatch};
    moved_.watch(body.transform(), body.moveWatch_);
}

void PhysicsWorld::remove(Rigidbody2D& body) {
    std::erase(bodies_, &body);
    bodiesSorted_ = false;
    moved_.unwatch(body.transform(), body.moveWatch_);
}

void PhysicsWorld::add(Collider2D& collider) {
    colliders_.push_back(&collider);
    collider.moveWatch_ = {&collider, kColliderWatch};
    moved_.watch(collider.transform(), collider.moveWatch_);
}

void PhysicsWorld::remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    moved_.unwatch(collider.transform(), collider.moveWatch_);
}

void PhysicsWorld::add(Joint2D& joint) {
    joints_.push_back(&joint);
    if (!joint.tryCreate()) jointWaits();
}

void PhysicsWorld::remove(Joint2D& joint) {
    std::erase(joints_, &joint);
}

void PhysicsWorld::reattachColliders(GameObject& root) {
    for (Collider2D* c : root.selfOrDescendants<Collider2D>()) c->reattachIfMoved();
}

void PhysicsWorld::createWaitingJoints() {
    if (!jointsWait_) return;
    // Whatever still waits, or comes to wait meanwhile, says so again.
    jointsWait_ = false;
    for (std::size_t i = 0; i < joints_.size(); ++i)
        if (!joints_[i]->joint_ && !joints_[i]->tryCreate()) jointsWait_ = true;
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
        j->joint_ = nullptr;
        jointWaits();
    }
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    if (auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer))
        std::erase(c->fixtures_, fixture);
}

// ---------------------------------------------------------------- the frame

void PhysicsWorld::pushPoses() {
    // Bodies first, as a collider's shape check may read its body's pose. A body out of the
    // simulation (an arrow on the string) waits until its pose is needed.
    // A body its own write-back gave its new pose is listed too: told apart here by its version, it
    // costs no call.
    syncing_.clear();
    for (Transform* t : moved_.take()) {
        std::uint64_t version = t->poseVersion();
        for (const MoveWatch* w = MoveList::watchesOf(*t); w; w = w->next)
            if (w->kind == kBodyWatch) {
                auto* b = static_cast<Rigidbody2D*>(w->owner);
                if (version != b->syncedVersion_ && b->body_->IsEnabled()) b->pushPose();
            } else {
                syncing_.push_back(static_cast<Collider2D*>(w->owner));
            }
    }
    for (Collider2D* c : syncing_) c->syncPose();
    createWaitingJoints();
}

void PhysicsWorld::step(float dt) {
    // Code in fixedUpdate may have moved things since the last push.
    pushPoses();
    lastStep_ = dt;
    // The contact filter and recorder are called from inside this line, while the world is locked
    // against changes.
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    breakJoints(dt);
    writePoses();
    dispatch();
}

// Breaking has two stages: here the Box2D joint is destroyed and the component noted, and dispatch
// tells the hooks later, so no hook can alter joints_ during this loop.
void PhysicsWorld::breakJoints(float dt) {
    for (std::size_t i = 0; i < joints_.size();) {
        Joint2D* j = joints_[i];
        if (j->joint_ && j->overLimit(dt)) {
            world_->DestroyJoint(j->joint_);
            j->joint_ = nullptr;
            j->broken_ = true;
            broken_.push_back(j);
            // The index stays put after an erase, since the joint that was at i + 1 is now at i.
            joints_.erase(joints_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void PhysicsWorld::sortBodies() {
    for (Rigidbody2D* b : bodies_) b->depth_ = b->depth();
    std::stable_sort(bodies_.begin(), bodies_.end(), [](auto* a, auto* b) { return a->depth_ < b->depth_; });
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->order_ = static_cast<int>(i);
    above_.assign(bodies_.size(), -1);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        for (GameObject* o = bodies_[i]->gameObject().parent(); o && above_[i] < 0; o = o->parent())
            for (auto& c : o->components())
                if (auto* rb = componentCast<Rigidbody2D>(c.get()); rb && rb->world_ == this) {
                    above_[i] = rb->order_;
                    break;
                }
    writes_.assign(bodies_.size(), {});
    for (int above : above_)
        if (above >= 0) writes_[std::size_t(above)].carries = true;
    // A static body with nothing but static bodies above never moves in a step, nor is it carried:
    // most bodies of a match are such, and the write-back passes them by.
    planned_.clear();
    std::vector<bool> movable(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        int above = above_[i];
        movable[i] = bodies_[i]->body_->GetType() != b2_staticBody || (above >= 0 && movable[std::size_t(above)]);
        if (movable[i]) planned_.push_back(i);
    }
    bodiesSorted_ = true;
}

inline bool PhysicsWorld::steppedOff(const Rigidbody2D& body) {
    const b2Body* b = body.body_;
    return b && b->GetType() != b2_staticBody && b->IsEnabled() &&
           (body.transform().poseVersion() != body.syncedVersion_ ||
            !samePose(b->GetTransform(), body.syncedPose_));
}

void PhysicsWorld::writePoses() {
    if (!bodiesSorted_) sortBodies();
    // Parents first: each plan sees the plans above it, and no transform is written until all are
    // planned, so that every moved subtree is marked once, whatever moved inside it.
    writing_.clear();
    for (std::size_t i : planned_) {
        PoseWrite& w = writes_[i];
        int above = above_[i];
        const PoseWrite* carrier =
            above >= 0 && writes_[std::size_t(above)].carried ? &writes_[std::size_t(above)] : nullptr;
        // Most bodies lie still or are static: told apart here, without a plan.
        if (!carrier && !steppedOff(*bodies_[i])) {
            w.writes = w.carried = false;
            continue;
        }
        w.writes = bodies_[i]->planWrite(carrier, w);
        w.carried = w.writes || carrier;
        if (w.writes) {
            writing_.push_back(i);
        } else if (carrier) {
            w.motion = carrier->motion;
            w.undo = carrier->undo;
            w.turned = carrier->turned;
        }
    }
    if (writing_.empty()) return;
    {
        Transform::MarkBatch batch;
        for (std::size_t i : writing_) bodies_[i]->write(writes_[i]);
    }
    for (std::size_t i : writing_) bodies_[i]->wrote();
}

namespace {

/// Calls `hook` on every component of the object, as they were when it began; components pending
/// destruction are skipped, and nothing more is delivered once the object itself is. `listens`
/// picks the components whose class overrides the hook (the base's does nothing).
template <class Listens, class Hook>
void deliver(GameObject& owner, Listens listens, Hook hook) {
    // The receivers are gathered as Refs before any hook runs, because a hook may add or destroy
    // components and upset a loop over the live list.
    std::vector<Ref<Component>> receivers;
    for (auto& c : owner.components())
        if (listens(detail::hooksOf(*c))) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        // Asked again before each receiver, since the previous hook may have requested the
        // object's destruction.
        if (owner.pendingDestroy()) return;
        if (r.usable()) hook(*r);
    }
}

}  // namespace

void PhysicsWorld::dispatch() {
    std::vector<Ref<Joint2D>> broken;
    broken.swap(broken_);
    for (auto& ref : broken) {
        if (!ref.usable()) continue;
        deliver(
            ref->gameObject(), [](const ComponentHooks&) { return true; },
            [&](Component& c) {
                if (Joint2D* j = ref.get()) c.onJointBreak(*j);
            });
        destroy(ref.get());
    }

    using Phase = ContactEvent::Phase;
    for (const ContactEvent& e : recorder_.takeEvents()) {
        for (const Collision2D* record : {&e.first, &e.second}) {
            if (!record->collider.usable()) continue;
            auto listens = [&](const ComponentHooks& h) {
                switch (e.phase) {
                    case Phase::Enter:
                        return e.trigger ? h.triggerEnter : h.collisionEnter;
                    case Phase::Stay:
                        return e.trigger ? h.triggerStay : h.collisionStay;
                    case Phase::Exit:
                        return e.trigger ? h.triggerExit : h.collisionExit;
                }
                return true;
            };
            deliver(record->collider->gameObject(), listens, [&](Component& c) {
                switch (e.phase) {
                    case Phase::Enter:
                        e.trigger ? c.onTriggerEnter(*record) : c.onCollisionEnter(*record);
                        break;
                    case Phase::Stay:
                        e.trigger ? c.onTriggerStay(*record) : c.onCollisionStay(*record);
                        break;
                    case Phase::Exit:
                        e.trigger ? c.onTriggerExit(*record) : c.onCollisionExit(*record);
                        break;
                }
            });
        }
    }
}

void PhysicsWorld::shutdown() {
    if (!world_) return;
    for (Rigidbody2D* b : bodies_) {
        moved_.unwatch(b->transform(), b->moveWatch_);
        b->forgetWorld();
    }
    for (Collider2D* c : colliders_) {
        moved_.unwatch(c->transform(), c->moveWatch_);
        c->forgetWorld();
    }
    for (Joint2D* j : joints_) j->forgetWorld();
    bodies_.clear();
    colliders_.clear();
    joints_.clear();
    broken_.clear();
    recorder_.clear();
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    world_.reset();
}

// ---------------------------------------------------------------- queries

Collider2D* PhysicsWorld::colliderIn(b2Fixture& fixture, std::uint32_t layerMask) {
    auto* c = reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    // The shift binds tighter than the &: for layer 3 and mask 8, 8 >> 3 & 1 is 1 and the collider
    // passes.
    if (!c || !(layerMask >> c->gameObject().layer() & 1u)) return nullptr;
    return c;
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   std::uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    Vec2 dir = direction.normalized();
    if (dir == Vec2{} || !(distance >= 0)) return out;
    pushPoses();
    distance = std::min(distance, kUnlimitedRay);

    auto record = [&](Collider2D& c, Vec2 point, Vec2 normal, float d) {
        auto it =
            std::find_if(out.begin(), out.end(), [&](const RaycastHit2D& h) { return h.collider == &c; });
        if (it != out.end() && it->distance <= d) return;
        RaycastHit2D hit{&c, c.attachedRigidbody(), point, normal, d, c.gameObject().layer(), c.isTrigger()};
        if (it != out.end())
            *it = hit;
        else
            out.push_back(hit);
    };
    // Box2D does not report shapes that hold the ray's start: those are met at once.
    for (b2Fixture* f : fixturesNear(*world_, origin, 0))
        if (Collider2D* c = colliderIn(*f, layerMask); c && f->TestPoint(toB2(origin)))
            record(*c, origin, -dir, 0);
    if (distance > 0) {
        RayCollector collect;
        world_->RayCast(&collect, toB2(origin), toB2(origin + dir * distance));
        for (auto& h : collect.hits)
            if (Collider2D* c = colliderIn(*h.fixture, layerMask))
                record(*c, fromB2(h.point), {h.normal.x, h.normal.y}, h.fraction * distance);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->serial() < b.collider->serial();
    });
    return out;
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask) {
    pushPoses();
    b2CircleShape circle;
    circle.m_radius = lengthToB2(std::max(radius, 0.0f));
    b2Transform at(toB2(centre), b2Rot(0));
    std::vector<Collider2D*> out;
    for (b2Fixture* f : fixturesNear(*world_, centre, radius)) {
        Collider2D* c = colliderIn(*f, layerMask);
        if (c && b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
            out.push_back(c);
    }
    sortByCreation(out);
    return out;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    pushPoses();
    std::vector<Collider2D*> out;
    for (b2Fixture* f : fixturesNear(*world_, point, 0))
        if (Collider2D* c = colliderIn(*f, layerMask); c && f->TestPoint(toB2(point))) out.push_back(c);
    sortByCreation(out);
    // Where several colliders cover the point, the one with the lowest serial is returned.
    return out.empty() ? nullptr : out.front();
}

void PhysicsWorld::insideStatic(std::span<const Vec2> points, std::uint32_t layerMask, std::vector<bool>& inside) {
    inside.assign(points.size(), false);
    if (points.empty()) return;
    pushPoses();
    // Straight through the bodies, not the broad phase: a match has a few static shapes among many
    // moving ones, and a box around points strewn across the ground would gather most of them.
    // Their boxes are gathered once, so each point meets them in one short run (kept from call to
    // call: frames run on one thread).
    static std::vector<std::pair<b2Fixture*, b2AABB>> shapes;
    shapes.clear();
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor() || !colliderIn(*f, layerMask)) continue;
            // The shape's own box turns most points away before the exact test; widened by a hair
            // so that a point on the outline, which the exact test holds, is never turned away by
            // rounding.
            b2AABB box = f->GetAABB(0);
            const b2Vec2 hair(kBoxHair, kBoxHair);
            box.lowerBound -= hair;
            box.upperBound += hair;
            shapes.emplace_back(f, box);
        }
    }
    if (shapes.empty()) return;
    // Most points fly above every shape: the box around them all turns those away at once.
    b2AABB all = shapes.front().second;
    for (const auto& shape : shapes) all.Combine(shape.second);
    auto within = [](const b2AABB& box, b2Vec2 at) {
        return !(at.x < box.lowerBound.x || at.x > box.upperBound.x || at.y < box.lowerBound.y ||
                 at.y > box.upperBound.y);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2 at = toB2(points[i]);
        if (!within(all, at)) continue;
        for (const auto& [f, box] : shapes)
            if (within(box, at) && f->TestPoint(at)) {
                inside[i] = true;
                break;
            }
    }
}

}  // namespace eng::detail
