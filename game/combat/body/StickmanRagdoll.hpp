#pragma once
// The switch from a posed, frozen body to a free ragdoll thrown by the blow that killed it.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Collider2D.hpp"

namespace game {

class StickmanRagdoll {
public:
    /// Name of the reference body copied onto fighters that have no body generator.
    static constexpr const char* kReferenceBody = "JointedStickman";
    /// Name of the physics material every collider of a corpse takes.
    static constexpr const char* kMaterial = "Stickman";
    /// Name of the layer a corpse's objects move to.
    static constexpr const char* kCorpseLayer = "Corpse";

    /// Turns the body below `archer` into a ragdoll and throws it: `hit` is the collider that took
    /// the blow (or none), `force` the blow; `stickmanMass` is the total mass of a body built from the
    /// reference body. Runs once per death; there is no way back.
    static void becomeRagdoll(eng::GameObject& archer, eng::Collider2D* hit, eng::Vec2 force, float stickmanMass);

private:
    /// Unhooks every rect from its anchors at its current world place and size, so flattening the
    /// tree later moves nothing.
    static void pinRects(eng::GameObject& root);
    /// Switches on the colliders that the shown weapon keeps off while its fighter lives (so shots and
    /// aiming rays meet only the body): the corpse's weapon then rests on the ground with its hand
    /// instead of hanging through it.
    static void restWeapons(eng::GameObject& archer);
};

}  // namespace game
