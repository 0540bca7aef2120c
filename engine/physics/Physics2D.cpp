/*
 * Forwards static calls to the physics world that is running at that moment, holding no state of
 * its own. Each call looks the world up afresh; without one it logs an error and returns a default
 * or does nothing. Changes to filtering also make the world refilter, so that existing contacts
 * follow the new rules.
 */
#include "engine/physics/Physics2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"

namespace eng {

namespace {

detail::PhysicsWorld* worldOrLog() {
    detail::PhysicsWorld* w = detail::PhysicsWorld::find();
    if (!w) log::error("Physics is used with no physics world running");
    return w;
}

}  // namespace

Vec2 Physics2D::gravity() {
    detail::PhysicsWorld* w = worldOrLog();
    return w ? w->gravity() : Vec2{0, -981};
}

void Physics2D::setGravity(Vec2 gravity) {
    if (auto* w = worldOrLog()) w->setGravity(gravity);
}

CollisionMatrix Physics2D::collisionMatrix() {
    detail::PhysicsWorld* w = worldOrLog();
    return w ? w->filter().matrix() : CollisionMatrix{};
}

// Setting an equal table returns early, which spares refiltering every collider.
void Physics2D::setCollisionMatrix(const CollisionMatrix& matrix) {
    detail::PhysicsWorld* w = worldOrLog();
    if (!w || w->filter().matrix() == matrix) return;
    w->filter().setMatrix(matrix);
    w->refilterAll();
}

// Layers outside 0..31 never collide in the table, so a pair such as (40, 3) reads as ignored.
bool Physics2D::getIgnoreLayerCollision(int a, int b) { return !collisionMatrix().collides(a, b); }

// Edits a copy and writes it back so that the refilter in `setCollisionMatrix` runs. Ignoring (3,
// 5) clears bit 5 of row 3 and bit 3 of row 5.
void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    CollisionMatrix m = collisionMatrix();
    m.set(a, b, !ignore);
    setCollisionMatrix(m);
}

// The pair is stored by component id, not by fixture, so it can be set while either collider has
// no fixtures. The filter must change before the two refilters, which would otherwise apply the
// old rule.
void Physics2D::ignoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    detail::PhysicsWorld* w = worldOrLog();
    if (!w || w->filter().isIgnored(a.id(), b.id()) == ignore) return;
    w->filter().setIgnored(a.id(), b.id(), ignore);
    w->refilter(a);
    w->refilter(b);
}

bool Physics2D::getIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    detail::PhysicsWorld* w = worldOrLog();
    return w && w->filter().isIgnored(a.id(), b.id());
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    detail::PhysicsWorld* w = worldOrLog();
    return w ? w->raycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask) {
    detail::PhysicsWorld* w = worldOrLog();
    return w ? w->overlapCircleAll(centre, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    detail::PhysicsWorld* w = worldOrLog();
    return w ? w->overlapPoint(point, layerMask) : nullptr;
}

// Without a world `inside` is still resized to one false per point, so callers can index it by
// point and see no answers left from an earlier batch.
void Physics2D::insideStatic(std::span<const Vec2> points, std::vector<bool>& inside, std::uint32_t layerMask) {
    if (detail::PhysicsWorld* w = worldOrLog())
        w->insideStatic(points, layerMask, inside);
    else
        inside.assign(points.size(), false);
}

void Physics2D::syncTransforms() {
    if (auto* w = worldOrLog()) w->pushPoses();
}

}  // namespace eng
