#pragma once
// Decides which collider pairs may touch: the layer matrix plus pairs ignored by code. Box2D's own
// 16 category bits cannot hold 32 layers, so every fixture pair asks here.
#include <box2d/b2_world_callbacks.h>

#include <unordered_set>

#include "engine/core/Object.hpp"
#include "engine/physics/internal/ColliderPair.hpp"
#include "engine/physics/CollisionMatrix.hpp"

namespace eng::detail {

class ContactFilter : public b2ContactFilter {
public:
    /// The layer table in force.
    const CollisionMatrix& matrix() const { return matrix_; }
    void setMatrix(const CollisionMatrix& matrix) { matrix_ = matrix; }
    /// Adds or drops an ignored pair of colliders (by identity, so it holds for inactive ones too).
    void setIgnored(ObjectId a, ObjectId b, bool ignored);
    bool isIgnored(ObjectId a, ObjectId b) const;
    /// Drops every pair that names this collider (it is being swept).
    void forget(ObjectId collider);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    CollisionMatrix matrix_;
    std::unordered_set<ColliderPair, ColliderPairHash> ignored_;
};

}  // namespace eng::detail
