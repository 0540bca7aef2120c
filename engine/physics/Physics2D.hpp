#pragma once
// Game-facing access to the physics world: gravity, layer filtering, ignored pairs and queries.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/CollisionMatrix.hpp"
#include "engine/physics/RaycastHit2D.hpp"

namespace eng {

class Collider2D;

/// Every layer, as a query mask.
inline constexpr std::uint32_t kAllLayers = ~0u;

/// Static facade over the running engine's physics world. Without one, reads give defaults and
/// queries find nothing (with an error line).
class Physics2D {
public:
    /// World gravity in units/s^2; (0, -981) unless set.
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);

    /// The layer table in force.
    static CollisionMatrix collisionMatrix();
    /// Replaces the layer table (scenes set theirs); current contacts are filtered again.
    static void setCollisionMatrix(const CollisionMatrix& matrix);
    /// Whether layers a and b are kept apart.
    static bool getIgnoreLayerCollision(int a, int b);
    static void ignoreLayerCollision(int a, int b, bool ignore = true);

    /// Keeps two colliders apart (or lets them touch again); holds for inactive colliders too and
    /// ends their current contact at the next step.
    static void ignoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider2D& a, const Collider2D& b);

    /// Every collider on the ray, each once, nearest first (ties in creation order); triggers are
    /// included, a collider holding the origin is met at distance 0. Infinite distance means
    /// 100,000 units.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                std::uint32_t layerMask = kAllLayers);
    /// Every collider overlapping the circle, each once, in creation order (triggers included).
    static std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask = kAllLayers);
    /// The first collider (creation order) holding the point, or null.
    static Collider2D* overlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
    /// For each point, whether a solid collider that never moves (no body or a static one) holds it;
    /// triggers do not count. One pose push and one broad-phase query serve the whole batch; the
    /// answers go into `inside`, whose room is kept from call to call by a caller that keeps it.
    static void insideStatic(std::span<const Vec2> points, std::vector<bool>& inside,
                             std::uint32_t layerMask = kAllLayers);

    /// Pushes moved transforms into the world now (queries do this themselves).
    static void syncTransforms();
};

}  // namespace eng
