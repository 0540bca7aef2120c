#pragma once
// A note on a body part's picture node for the template tools: which way its capsule runs. It
// removes itself when created in a running game.
#include "engine/core/Component.hpp"
#include "game/combat/body/CapsuleColliderFitter.hpp"

namespace game {

class StickmanImageInformation : public eng::Cloneable<StickmanImageInformation> {
public:
    /// Which way the part's capsule runs.
    CapsuleColliderFitter::Axis Axis = CapsuleColliderFitter::Axis::Auto;

    void awake() override;
};

}  // namespace game
