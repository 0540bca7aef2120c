#pragma once
// The Box2D world and everything living in it: bodies, colliders, joints, the contact filter and
// recorder; it syncs poses, steps, breaks joints, writes poses back and dispatches events.
#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/MoveList.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/RaycastHit2D.hpp"
#include "engine/physics/internal/ContactFilter.hpp"
#include "engine/physics/internal/ContactRecorder.hpp"
#include "engine/physics/internal/PoseWrite.hpp"

namespace eng {
class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

class PhysicsWorld : private b2DestructionListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running engine's world, or null (no engine, or no physics module).
    static PhysicsWorld* find();

    b2World& box2d() { return *world_; }
    /// A static body at the origin: the other end of joints connected to the world.
    b2Body& anchorBody() { return *anchor_; }

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    ContactFilter& filter() { return filter_; }
    /// Refilters every fixture (after a matrix change).
    void refilterAll();
    /// Refilters one collider's fixtures (after an ignore change).
    static void refilter(const Collider2D& collider);

    // ---- membership: what the sync, the step and the break checks walk ----
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Joint2D& joint);
    void remove(Joint2D& joint);
    /// A body's depth in the hierarchy or its type changed: the write-back order and the bodies it
    /// visits must be worked out again.
    void bodyMoved() { bodiesSorted_ = false; }
    /// Gives every collider on `root` and below the body it should belong to now.
    void reattachColliders(GameObject& root);
    /// Makes the Box2D joints that wait for their bodies.
    void createWaitingJoints();
    /// A joint of the world has no Box2D joint now: the next push tries to make it.
    void jointWaits() { jointsWait_ = true; }

    // ---- the frame ----
    /// Pushes the transforms that moved into Box2D (before steps and queries).
    void pushPoses();
    /// One fixed step: push, step, break joints, write back, dispatch events.
    void step(float dt);
    /// Length of the last step in seconds (reaction forces are per step).
    float lastStep() const { return lastStep_; }
    /// Drops every Box2D object (the engine is going): components forget theirs.
    void shutdown();

    // ---- queries (world units) ----
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance,
                                         std::uint32_t layerMask);
    std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask);
    Collider2D* overlapPoint(Vec2 point, std::uint32_t layerMask);
    /// Into `inside`, for each point, whether a static solid collider holds it.
    void insideStatic(std::span<const Vec2> points, std::uint32_t layerMask, std::vector<bool>& inside);

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void breakJoints(float dt);
    /// Puts the bodies in write-back order (parents first) and finds each one's nearest body above.
    void sortBodies();
    /// Gives the transforms of the bodies that Box2D moved their new poses, each moved subtree
    /// marked once.
    void writePoses();
    /// Whether the step moved the body off its pose at the last sync, or its transform moved since:
    /// then it has a write-back to plan even when no write above carries it.
    static bool steppedOff(const Rigidbody2D& body);
    void dispatch();
    /// Collider under a fixture when its layer is in the mask.
    static Collider2D* colliderIn(b2Fixture& fixture, std::uint32_t layerMask);

    std::unique_ptr<b2World> world_;
    b2Body* anchor_ = nullptr;
    ContactFilter filter_;
    ContactRecorder recorder_;
    /// The bodies' and colliders' transforms, followed so that a push visits only what moved.
    MoveList moved_;
    std::vector<Rigidbody2D*> bodies_;
    bool bodiesSorted_ = true;
    /// Per body in write-back order: the place of the nearest body above it (-1 for none).
    std::vector<int> above_;
    std::vector<PoseWrite> writes_;
    /// The places of the bodies a write-back visits, in its order (those a step can move or carry).
    std::vector<std::size_t> planned_;
    std::vector<std::size_t> writing_;
    std::vector<Collider2D*> colliders_;
    /// Scratch of a push: the moved colliders, synced once every moved body is pushed.
    std::vector<Collider2D*> syncing_;
    std::vector<Joint2D*> joints_;
    /// Some joint may be without its Box2D joint (else a push need not look).
    bool jointsWait_ = false;
    std::vector<Ref<Joint2D>> broken_;
    float lastStep_ = 1.0f / 60.0f;
};

}  // namespace eng::detail
