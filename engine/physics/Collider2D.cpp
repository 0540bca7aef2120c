#include "engine/physics/Collider2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/core/ComponentHooks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/CapsuleShape.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "engine/physics/internal/Units.hpp"
#include "engine/physics/internal/VisualFrame.hpp"

namespace eng {

namespace {

using Built = std::variant<b2PolygonShape, b2CircleShape, detail::CapsuleShape>;

/// Closing speed (units/s) below which contacts do not bounce. It must stay above the speed that
/// gravity (981 units/s^2) adds in one 1/60 s step, or a body resting on the ground bounces a
/// little on every step and never falls asleep.
constexpr float kRestitutionThreshold = 25;

/// What a world matrix's frame leaves of it (see visualFrameInverse): the determinant, the dot
/// product of the columns and the length of the +y column. Rotation leaves them unchanged.
Vec3 scaleOf(const Affine2& m) {
    return {m.determinant(), m.a * m.c + m.b * m.d, std::sqrt(m.c * m.c + m.d * m.d)};
}

/// Within `eps` of `p`, relative to it (absolute below 1).
bool near(float p, float q, float eps) {
    return std::abs(p - q) <= eps * std::max(1.0f, std::abs(p));
}

bool sameMatrix(const Affine2& x, const Affine2& y) {
    constexpr float eps = 1e-4f;
    return near(x.a, y.a, eps) && near(x.b, y.b, eps) && near(x.c, y.c, eps) && near(x.d, y.d, eps) &&
           near(x.tx, y.tx, eps) && near(x.ty, y.ty, eps);
}

/// Nearer than `sameMatrix` tells apart: a shape check skipped for it would have found no change.
bool sameScale(Vec3 p, Vec3 q) {
    constexpr float eps = 1e-6f;
    return near(p.x, q.x, eps) && near(p.y, q.y, eps) && near(p.z, q.z, eps);
}

/// A piece in the body's frame, in metres; none when the matrix squashes it to nothing.
std::optional<Built> build(const ColliderShape& piece, const Affine2& m) {
    // Under a non-uniform scale, round ends take the largest.
    float roundScale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (piece.type == ColliderShape::Type::Capsule) {
        b2Vec2 a = detail::toB2(m.point(piece.centre - piece.halfSize));
        b2Vec2 b = detail::toB2(m.point(piece.centre + piece.halfSize));
        float r = detail::lengthToB2(piece.radius * roundScale);
        if (r > detail::CapsuleShape::kMinRadius && b2Distance(a, b) > b2_linearSlop) {
            detail::CapsuleShape capsule;
            capsule.set(a, b, r);
            return capsule;
        }
        // Too short for a core of its own, a circle; too thin to round, its bounding box.
        if (r > detail::CapsuleShape::kMinRadius)
            return build({ColliderShape::Type::Circle, piece.centre, {}, piece.radius}, m);
        Vec2 half{std::abs(piece.halfSize.x) + piece.radius, std::abs(piece.halfSize.y) + piece.radius};
        return build({ColliderShape::Type::Box, piece.centre, half, 0}, m);
    }
    if (piece.type == ColliderShape::Type::Circle) {
        float r = detail::lengthToB2(piece.radius * roundScale);
        if (!(r > b2_linearSlop * 0.5f)) return std::nullopt;
        b2CircleShape circle;
        circle.m_p = detail::toB2(m.point(piece.centre));
        circle.m_radius = r;
        return circle;
    }
    Vec2 h = piece.halfSize;
    b2Vec2 corners[4];
    Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) corners[i] = detail::toB2(m.point(piece.centre + local[i]));
    float area = std::abs(b2Cross(corners[1] - corners[0], corners[3] - corners[0]));
    if (!(area > b2_linearSlop * b2_linearSlop)) return std::nullopt;
    b2PolygonShape box;
    box.Set(corners, 4);
    return box;
}

b2Shape& shapeOf(Built& built) {
    return std::visit([](auto& s) -> b2Shape& { return s; }, built);
}

/// Copies a rebuilt shape over a fixture's own (same class), keeping the fixture and its contacts.
void overwrite(b2Fixture& fixture, const Built& built) {
    std::visit(
        [&](const auto& shape) { *static_cast<std::decay_t<decltype(shape)>*>(fixture.GetShape()) = shape; },
        built);
}

/// Whether a fixture's shape is of the built shape's class (a capsule is a polygon to Box2D).
bool sameClass(const Built& built, b2Fixture& fixture) {
    const b2Shape& own = *fixture.GetShape();
    return std::visit([&](const auto& shape) { return typeid(shape) == typeid(own); }, built);
}

}  // namespace

// Only settings are copied. Fixtures, body and world link belong to the original, so a clone has
// to attach for itself.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), trigger_(other.trigger_), material_(other.material_) {}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return attached_.get();
}

Collider2D::~Collider2D() {
    detach();
    if (auto* world = detail::PhysicsWorld::find()) world->filter().forget(id());
}

// ---------------------------------------------------------------- settings

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setTrigger(bool on) {
    trigger_ = on;
    // Flips the live fixtures in place; ones created later read trigger_.
    for (b2Fixture* f : fixtures_) f->SetSensor(on);
}

void Collider2D::setMaterial(std::string name) {
    material_ = std::move(name);
    applyMaterial();
}

// The collider's own material name wins, then that of its body, then the defaults. A name that
// fails to load also gives the defaults.
PhysicsMaterial2D Collider2D::material() const {
    const std::string* name = &material_;
    if (name->empty())
        if (Rigidbody2D* rb = attached_.get() ? attached_.get() : gameObject().selfOrAncestors<Rigidbody2D>())
            name = &rb->material();
    if (name->empty()) return {};
    auto found = Resources::load<PhysicsMaterial2D>(*name);
    return found ? *found : PhysicsMaterial2D{};
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    if (world_) world_->pushPoses();
    // A body out of the simulation is not pushed with the others.
    if (Rigidbody2D* rb = attached_.get()) rb->pushPose();
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](b2Fixture* f) { return f->TestPoint(detail::toB2(worldPoint)); });
}

// Nothing to do while detached: attach() builds from the settings of that moment.
void Collider2D::shapeChanged() {
    if (world_) rebuildShapes();
}

// ---------------------------------------------------------------- lifecycle

void Collider2D::onEnable() {
    if (auto* world = detail::PhysicsWorld::find())
        attach(*world);
    else
        log::error(fmt::format("{} has no physics world to live in", describe()));
}

void Collider2D::onDisable() {
    detach();
}
void Collider2D::onDestroyRequested() {
    detach();
}
void Collider2D::onParentChanged() {
    reattachIfMoved();
}
void Collider2D::onLayerChanged() {
    refilter();
}

Rigidbody2D* Collider2D::findBody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        for (Rigidbody2D* rb : o->getAll<Rigidbody2D>())
            if (rb->hasBody()) return rb;
    return nullptr;
}

void Collider2D::attach(detail::PhysicsWorld& world) {
    if (world_ || pendingDestroy()) return;
    world_ = &world;
    attached_ = findBody();
    if (!attached_) {
        // No body above: a hidden static one that follows this object's transform.
        const Affine2& m = transform().localToWorld();
        b2BodyDef def;
        def.position = detail::toB2(m.translation());
        def.angle = m.visualAngle() * kDegToRad;
        hiddenBody_ = world.box2d().CreateBody(&def);
    }
    world.add(*this);
    // Recorded so that the next syncPose() does not take the pose used for this build as a change.
    seenVersion_ = transform().poseVersion();
    rebuildShapes();
}

void Collider2D::detach() {
    if (!world_) return;
    b2Body* host = hostBody();
    // Destroying fixtures ends their contacts: the other side gets its exit at the next dispatch.
    if (host)
        for (b2Fixture* f : std::vector<b2Fixture*>(fixtures_)) host->DestroyFixture(f);
    fixtures_.clear();
    if (hiddenBody_) world_->box2d().DestroyBody(hiddenBody_);
    hiddenBody_ = nullptr;
    world_->remove(*this);
    world_ = nullptr;
    // Taken before the link is cleared, because the body's mass must be worked out again once this
    // collider's fixtures are gone.
    Rigidbody2D* rb = attached_.get();
    attached_.reset();
    if (rb && rb->hasBody()) rb->applyMass();
}

// Unlike detach(), drops the pointers without calling Box2D or the world, so it fits only when
// those objects are going away by themselves.
void Collider2D::forgetWorld() {
    fixtures_.clear();
    hiddenBody_ = nullptr;
    world_ = nullptr;
    attached_.reset();
}

void Collider2D::reattachIfMoved() {
    if (!world_) return;
    Rigidbody2D* now = findBody();
    // Both being null is also a match: the collider then stays on its hidden body. A matching
    // Rigidbody2D that has lost its Box2D body still leads to a new attach.
    if (now == attached_.get() && hostBody()) return;
    // Saved first because detach() clears world_.
    detail::PhysicsWorld& world = *world_;
    detach();
    attach(world);
}

b2Body* Collider2D::hostBody() const {
    if (hiddenBody_) return hiddenBody_;
    Rigidbody2D* rb = attached_.get();
    return rb ? rb->body_ : nullptr;
}

Affine2 Collider2D::matrixInBody() const {
    const Affine2& own = transform().localToWorld();
    Rigidbody2D* rb = attached_.get();
    const Affine2& host = rb ? rb->transform().localToWorld() : own;
    return detail::visualFrameInverse(host) * own;
}

void Collider2D::rebuildShapes() {
    b2Body* host = hostBody();
    if (!host) return;
    builtMatrix_ = matrixInBody();
    checkedLocal_.reset();
    std::vector<Built> built;
    for (const ColliderShape& piece : pieces())
        if (auto b = build(piece, builtMatrix_)) built.push_back(*b);
    bool sameLayout = built.size() == fixtures_.size() &&
                      std::equal(built.begin(), built.end(), fixtures_.begin(),
                                 [](const Built& b, b2Fixture* f) { return sameClass(b, *f); });
    if (sameLayout && !fixtures_.empty()) {
        for (std::size_t i = 0; i < built.size(); ++i) overwrite(*fixtures_[i], built[i]);
        // Moving the body onto its own pose refreshes the fixtures' boxes in the broad phase.
        host->SetTransform(host->GetPosition(), host->GetAngle());
    } else {
        for (b2Fixture* f : std::vector<b2Fixture*>(fixtures_)) host->DestroyFixture(f);
        fixtures_.clear();
        PhysicsMaterial2D mat = material();
        for (Built& b : built) {
            b2FixtureDef def;
            def.shape = &shapeOf(b);
            def.density = 1;
            def.friction = mat.friction;
            def.restitution = mat.bounciness;
            def.restitutionThreshold = detail::lengthToB2(kRestitutionThreshold);
            def.isSensor = trigger_;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
            fixtures_.push_back(host->CreateFixture(&def));
        }
        if (built.empty()) log::warn(fmt::format("{} has no area and takes no part in physics", describe()));
    }
    if (Rigidbody2D* rb = attached_.get()) rb->applyMass();
}

void Collider2D::syncPose() {
    std::uint64_t version = transform().poseVersion();
    if (version == seenVersion_) return;
    seenVersion_ = version;
    // A pose its body's write-back gave it (a write marks the whole subtree with its version)
    // leaves the shape as it was.
    Rigidbody2D* rb = attached_.get();
    if (rb && rb->writtenVersion_ == version) return;
    if (hiddenBody_) {
        const Affine2& m = transform().localToWorld();
        hiddenBody_->SetTransform(detail::toB2(m.translation()), m.visualAngle() * kDegToRad);
    }
    // The matrix in the body's frame follows only the local poses from this object up to the body's
    // and the body's world scale and mirror: a body carried along (an animated bone, its parent
    // written back) leaves its colliders' shapes as they are, with no matrix to work out.
    const Transform* top = rb ? &rb->transform() : &transform();
    std::uint64_t local = 0;
    for (const GameObject* o = &gameObject(); o && &o->transform() != top; o = o->parent())
        local = std::max(local, o->transform().localVersion());
    Vec3 scale = scaleOf(top->localToWorld());
    if (checkedLocal_ == local && sameScale(scale, checkedScale_)) return;
    if (!sameMatrix(matrixInBody(), builtMatrix_)) rebuildShapes();
    checkedLocal_ = local;
    checkedScale_ = scale;
}

void Collider2D::applyMaterial() {
    // Leaves before the material is looked up; fixtures created later fetch it themselves.
    if (fixtures_.empty()) return;
    PhysicsMaterial2D mat = material();
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(mat.friction);
        f->SetRestitution(mat.bounciness);
    }
}

bool Collider2D::hearsStays(bool trigger) const {
    if (staysAt_ != detail::liveSetVersion) {
        triggerStays_ = collisionStays_ = false;
        for (auto& c : gameObject().components()) {
            const detail::ComponentHooks& h = detail::hooksOf(*c);
            triggerStays_ = triggerStays_ || h.triggerStay;
            collisionStays_ = collisionStays_ || h.collisionStay;
        }
        staysAt_ = detail::liveSetVersion;
    }
    return trigger ? triggerStays_ : collisionStays_;
}

void Collider2D::refilter() const {
    // Makes Box2D filter existing contacts again, so a layer change also reaches pairs that
    // already touch.
    for (b2Fixture* f : fixtures_) f->Refilter();
}

}  // namespace eng
