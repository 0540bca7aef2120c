#pragma once
// A plain Box2D world read back from the engine's live one: every body with its pose, velocities,
// damping, gravity scale, flags and mass, every fixture with its shape and material, every joint
// with its anchors, limits and motor, a contact filter that decides pairs as the engine's does and a
// listener that holds back early contacts as the engine's does.
// Stepping it tells what Box2D alone costs for the very world the engine steps. Contacts are not
// carried over: the copy finds them in its first step, so a copy of a world in motion drifts from
// it by the warm start it lacks, while a copy of a world not yet stepped moves exactly as it does.
// Stepped beside the live world frame by frame, it follows what Box2D does not simulate itself:
// bodies that the game moves by their transforms (animated bones) go where the engine put them.
#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/CopiedContactFilter.hpp"
#include "engine/physics/internal/HeldContacts.hpp"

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
    /// After a step of the live world: notes where the live world's bodies that Box2D does not move
    /// (static ones and kinematic ones at rest) now stand. False when the live world's make-up
    /// changed since the copy (bodies, fixtures or joints came or went, a body changed type or left
    /// the simulation): then only a new copy is the same world.
    bool follow();
    /// Moves the bodies `follow` noted and steps once: what plain Box2D does for one step of the
    /// world the live one is.
    void step(float dt);
    /// Pairs of colliders kept apart by code rather than by the layer table.
    std::size_t ignoredPairs() const { return filter_.ignoredPairs(); }

private:
    explicit WorldCopy(eng::detail::PhysicsWorld& source, b2Vec2 gravity)
        : source_(source), world_(gravity) {}

    /// What a live body was when copied: a new body made at a freed one's address shows by these.
    struct Twin {
        b2Body* live;
        std::uintptr_t owner;  ///< the live body's user data (its component)
        int fixtures;
        b2Body* copy;
    };
    struct Move {
        b2Body* body;
        b2Vec2 position;
        float angle;
    };
    /// Holds back contacts as the live world does: what touches a capsule's rounded end early.
    class Listener : public b2ContactListener {
    public:
        void BeginContact(b2Contact* contact) override { held_.begins(*contact); }
        void EndContact(b2Contact* contact) override { held_.ends(*contact); }
        void PreSolve(b2Contact* contact, const b2Manifold*) override { held_.released(*contact); }

    private:
        eng::detail::HeldContacts held_;
    };

    eng::detail::PhysicsWorld& source_;
    std::vector<Twin> twins_;       // oldest first
    std::vector<b2Joint*> joints_;  // the live ones, oldest first
    std::vector<Move> moves_;
    CopiedContactFilter filter_;
    Listener listener_;
    b2World world_;  // after the filter and the listener: it goes first
};

}  // namespace bench
