#pragma once
// A test body: when it starts, its bones lose their box and capsule fitters, its colliders stop
// touching each other and it takes the bodies and hinges of the reference body, making it a ragdoll
// like a fighter's corpse. For trying joint settings on a bare bone tree.
#include "engine/core/Component.hpp"
#include "game/combat/body/FuncHingeJoints.hpp"

namespace game {

class StickmanTes : public eng::Cloneable<StickmanTes> {
public:
    /// Total mass of the bodies the copy adds.
    static constexpr float kMass = 3;

    /// What the one joint copy created; a body that already holds one copies nothing more.
    FuncHingeJoints::JointedInformation jointInfo;

    void start() override;
};

}  // namespace game
