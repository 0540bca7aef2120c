#pragma once
// Tells the scene once, when it loads, that the player chose the right-hand layout, so controls
// that sit under the thumb can move to the other side; then it goes.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace game {

class RightHandDetectCallback : public eng::Cloneable<RightHandDetectCallback> {
public:
    /// Raised once when the stored hand setting is not left-handed (bound by scene data).
    eng::Event<> onRightHand;

    void awake() override;
};

}  // namespace game
