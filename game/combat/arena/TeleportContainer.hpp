#pragma once
// Carries its object through a teleport: cut loose from everything outside it, it glides to the
// `from` station and then jumps to the `to` station, where it rests.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

class TeleStation;

class TeleportContainer : public eng::Cloneable<TeleportContainer> {
public:
    /// Offset in world units at or below which the glide has arrived.
    static constexpr float kArrived = 0.01f;

    /// The station the object glides to first.
    eng::Ref<TeleStation> from;
    /// The station the object then jumps to.
    eng::Ref<TeleStation> to;
    /// Glide speed in world units per second.
    float fromSpeed = 0;
    /// Kept for the stations' layout; the jump itself is instant.
    float toTime = 0;
    /// Still gliding toward `from`.
    bool moveFrom = true;

    /// Ends the glide: the object jumps to `to` and rests.
    void switchStation();
    /// Destroys every joint under the transform (inactive ones included) whose connected body lies
    /// outside it; a joint to the world counts as outside.
    static void breakAllJoint(eng::Transform& transform);
    /// Switches every collider and joint below the transform (not its own; inactive ones too) on or
    /// off, and lets every body there simulate or not.
    static void enableSimulation(eng::Transform& transform, bool enable);
    /// Whether `parent` is `child` or one of its ancestors.
    static bool isChildOf(const eng::Transform& child, const eng::Transform& parent);
    /// Whether the joint's connected body lies inside `parent`.
    static bool isJointConnectedBodyInTransform(const eng::Joint2D& joint, const eng::Transform& parent);
    /// The joint's connected body; none for a joint to the world.
    static eng::Rigidbody2D* getConnectedRigidbody(const eng::Joint2D& joint);

    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace game
