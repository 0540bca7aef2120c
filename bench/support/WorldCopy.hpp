#pragma once
// A plain Box2D world read back from the engine's live one: every body with its pose, velocities,
// damping, gravity scale, flags and mass, every fixture with its shape and material, every joint
// with its anchors, limits and motor, and a contact filter that decides pairs as the engine's does.
// Stepping it tells what Box2D alone costs for the very world the engine steps. Contacts are not
// carried over: the copy finds them in its first step, so a copy of a world in motion drifts from
// it by the warm start it lacks, while a copy of a world not yet stepped moves exactly as it does.
#include <box2d/b2_world.h>

#include <memory>
#include <string>

#include "bench/support/CopiedContactFilter.hpp"

namespace eng::detail {
class PhysicsWorld;
}

namespace bench {

class WorldCopy {
public:
    /// Copies `source`; null, with the reason in `error`, when it holds something the copy cannot
    /// reproduce (a joint kind it does not know), so a benchmark never times a partial world.
    static std::unique_ptr<WorldCopy> of(eng::detail::PhysicsWorld& source, std::string& error);

    /// The copied world, ready to step.
    b2World& world() { return world_; }
    /// Pairs of colliders kept apart by code rather than by the layer table.
    std::size_t ignoredPairs() const { return filter_.ignoredPairs(); }

private:
    explicit WorldCopy(b2Vec2 gravity) : world_(gravity) {}

    CopiedContactFilter filter_;
    b2World world_;  // after the filter: it goes first
};

}  // namespace bench
