#pragma once
// The engine's pair rule for a copied world: each copied fixture carries the layer and identity of
// the collider it came from, and a pair may touch when the layer matrix allows it and the pair is
// not ignored, the same questions at the same cost as the live world's filter asks.
#include <box2d/b2_world_callbacks.h>

#include <unordered_set>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/CollisionMatrix.hpp"
#include "engine/physics/internal/ColliderPair.hpp"

namespace bench {

class CopiedContactFilter : public b2ContactFilter {
public:
    /// What a copied fixture stands for: its collider's layer and identity.
    struct Tag {
        int layer = 0;       ///< the collider's layer when copied
        eng::ObjectId id;    ///< the collider's identity
    };

    /// Takes the layer table in force.
    void setMatrix(const eng::CollisionMatrix& matrix) { matrix_ = matrix; }
    /// Adds a collider; the fixture's user data must hold the returned value (never 0).
    std::uintptr_t add(Tag tag);
    /// Keeps that pair of colliders apart.
    void ignore(eng::ObjectId a, eng::ObjectId b) { ignored_.insert(eng::detail::ColliderPair::of(a, b)); }
    /// Number of ignored pairs.
    std::size_t ignoredPairs() const { return ignored_.size(); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    eng::CollisionMatrix matrix_;
    std::vector<Tag> tags_;
    std::unordered_set<eng::detail::ColliderPair, eng::detail::ColliderPairHash> ignored_;
};

}  // namespace bench
