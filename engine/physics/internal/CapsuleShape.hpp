#pragma once
// A capsule as Box2D simulates it: one rounded polygon, a thin rectangle around the segment between
// the caps' centres with the rest of the radius around it.
#include <box2d/b2_polygon_shape.h>

class b2Contact;

namespace eng::detail {

/// Box2D collides polygons with their radius, so one rounded polygon stands for a whole capsule
/// (a box and two circles would be three fixtures, each with its own contacts). Box2D's polygon
/// ray cast, point test and mass ignore the radius: this shape answers them for the capsule it
/// stands for, which the rounded rectangle follows to within half the core's half width.
/// Box2D finds a polygon pair's contact on the cores' face normals only, so where the rounded end
/// of one meets a corner the pair may report touching up to about 0.4 radius early: the contact
/// recorder holds such contacts back until the outlines really touch (see `touches`). It adds no
/// member, so Box2D can free it as the polygon it also is.
class CapsuleShape : public b2PolygonShape {
public:
    /// The capsule around the segment from `a` to `b` (metres, distinct points) with `radius`,
    /// which must be above `kMinRadius`.
    void set(const b2Vec2& a, const b2Vec2& b, float radius);

    /// Half the width of the rectangle at the core, metres: well clear of the distance at which
    /// Box2D takes two points for one.
    static constexpr float kCoreHalfWidth = b2_linearSlop;
    /// Smallest radius `set` takes.
    static constexpr float kMinRadius = 2 * kCoreHalfWidth;

    /// Whether a touching contact's fixtures really touch: false only for a pair with a capsule
    /// whose rounded outline is still apart from the other shape.
    static bool touches(const b2Contact& contact);

    b2Shape* Clone(b2BlockAllocator* allocator) const override;
    /// Whether `p` lies within the radius of the core.
    bool TestPoint(const b2Transform& xf, const b2Vec2& p) const override;
    /// Where the ray enters the rounded outline; a ray starting inside does not hit, as with
    /// every solid Box2D shape.
    bool RayCast(b2RayCastOutput* output, const b2RayCastInput& input, const b2Transform& xf,
                 int32 childIndex) const override;
    /// Mass, centre and inertia of a box along the segment with a whole circle around each end.
    void ComputeMass(b2MassData* massData, float density) const override;
};

static_assert(sizeof(CapsuleShape) == sizeof(b2PolygonShape),
              "Box2D frees fixtures' shapes by their type's size");

}  // namespace eng::detail
