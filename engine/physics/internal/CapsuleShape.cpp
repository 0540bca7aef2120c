#include "engine/physics/internal/CapsuleShape.hpp"

#include <box2d/b2_block_allocator.h>
#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <initializer_list>
#include <new>
#include <numbers>
#include <typeinfo>

namespace eng::detail {

namespace {

/// The capsule a shape stands for: the segment between its caps' centres and their radius.
struct Segment {
    b2Vec2 a, b;
    float radius;
};

/// The segment of a core that `CapsuleShape::set` built.
Segment segmentOf(const b2PolygonShape& core) {
    const float e = CapsuleShape::kCoreHalfWidth;
    const b2Vec2& u = core.m_normals[1];
    return {0.5f * (core.m_vertices[0] + core.m_vertices[3]) + e * u,
            0.5f * (core.m_vertices[1] + core.m_vertices[2]) - e * u, core.m_radius + e};
}

/// Squared distance from `p` to the segment from `a` to `b`.
float distanceSquared(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    b2Vec2 e = b - a;
    float s = b2Clamp(b2Dot(p - a, e) / b2Dot(e, e), 0.0f, 1.0f);
    return b2DistanceSquared(p, a + s * e);
}

bool holds(const Segment& s, const b2Vec2& p) {
    return distanceSquared(p, s.a, s.b) <= s.radius * s.radius;
}

}  // namespace

void CapsuleShape::set(const b2Vec2& a, const b2Vec2& b, float radius) {
    b2Vec2 u = b - a;
    u.Normalize();
    b2Vec2 v(-u.y, u.x);
    const float e = kCoreHalfWidth;
    // Counter-clockwise from the corner behind `a` on the right; the rectangle reaches past each end
    // by its half width, so the tips stand a full radius beyond `a` and `b`, as the sides do.
    m_count = 4;
    m_vertices[0] = a - e * u - e * v;
    m_vertices[1] = b + e * u - e * v;
    m_vertices[2] = b + e * u + e * v;
    m_vertices[3] = a - e * u + e * v;
    m_normals[0] = -v;
    m_normals[1] = u;
    m_normals[2] = v;
    m_normals[3] = -u;
    m_centroid = 0.5f * (a + b);
    m_radius = radius - e;
}

bool CapsuleShape::touches(const b2Contact& contact) {
    const b2Fixture* fa = contact.GetFixtureA();
    const b2Fixture* fb = contact.GetFixtureB();
    const b2Shape* a = fa->GetShape();
    const b2Shape* b = fb->GetShape();
    // Box2D meets a circle with a rounded polygon's corners as it should.
    if (a->GetType() != e_polygon || b->GetType() != e_polygon) return true;
    if (typeid(*a) != typeid(CapsuleShape) && typeid(*b) != typeid(CapsuleShape)) return true;
    return b2TestOverlap(a, contact.GetChildIndexA(), b, contact.GetChildIndexB(),
                         fa->GetBody()->GetTransform(), fb->GetBody()->GetTransform());
}

b2Shape* CapsuleShape::Clone(b2BlockAllocator* allocator) const {
    void* memory = allocator->Allocate(sizeof(CapsuleShape));
    auto* clone = new (memory) CapsuleShape;
    *clone = *this;
    return clone;
}

bool CapsuleShape::TestPoint(const b2Transform& xf, const b2Vec2& p) const {
    return holds(segmentOf(*this), b2MulT(xf, p));
}

bool CapsuleShape::RayCast(b2RayCastOutput* output, const b2RayCastInput& input, const b2Transform& xf,
                           int32) const {
    const Segment s = segmentOf(*this);
    b2Vec2 p = b2MulT(xf.q, input.p1 - xf.p);
    b2Vec2 d = b2MulT(xf.q, input.p2 - input.p1);
    if (holds(s, p) || d.LengthSquared() == 0) return false;
    // The outline is two sides a radius from the segment and a circle around each end: the ray
    // enters it where it first meets one of them.
    b2Vec2 u = s.b - s.a;
    const float length = u.Normalize();
    const float r = s.radius;
    float best = input.maxFraction;
    bool hit = false;
    b2Vec2 normal;
    for (b2Vec2 n : {b2Vec2(-u.y, u.x), b2Vec2(u.y, -u.x)}) {
        float closing = b2Dot(n, d);
        if (closing >= 0) continue;
        float t = (r - b2Dot(n, p - s.a)) / closing;
        float along = b2Dot(p + t * d - s.a, u);
        if (t < 0 || t > best || along < 0 || along > length) continue;
        best = t;
        normal = n;
        hit = true;
    }
    const float dd = b2Dot(d, d);
    for (const b2Vec2& end : {s.a, s.b}) {
        b2Vec2 m = p - end;
        float md = b2Dot(m, d);
        float disc = md * md - dd * (b2Dot(m, m) - r * r);
        if (disc < 0) continue;
        float t = (-md - std::sqrt(disc)) / dd;
        if (t < 0 || t > best) continue;
        best = t;
        normal = m + t * d;
        normal.Normalize();
        hit = true;
    }
    if (!hit) return false;
    output->fraction = best;
    output->normal = b2Mul(xf.q, normal);
    return true;
}

void CapsuleShape::ComputeMass(b2MassData* massData, float density) const {
    // A box along the segment and a whole circle around each end, overlapping it: how capsules
    // weighed when they were built of those three pieces. The fighters' ragdolls are tuned on that
    // spread (their bones' masses are set, so it is where the mass sits that counts), and a bone
    // with its mass nearer its middle swings past its joint limits further when it falls.
    const Segment s = segmentOf(*this);
    const float half = 0.5f * b2Distance(s.a, s.b);
    const float r = s.radius;
    const float box = density * 4 * r * half;
    const float circle = density * std::numbers::pi_v<float> * r * r;
    massData->mass = box + 2 * circle;
    massData->center = m_centroid;
    massData->I = box * (r * r + half * half) / 3 + 2 * circle * (r * r / 2 + half * half) +
                  massData->mass * b2Dot(m_centroid, m_centroid);
}

}  // namespace eng::detail
