#pragma once
// Shows the stored hand: its child "LeftHand" for the left hand, "RightHand" for the right.
#include "engine/core/Component.hpp"

namespace game {

class HandControlButton : public eng::Cloneable<HandControlButton> {
public:
    HandControlButton();
    void start() override;
    /// Handler "setLeftHand": stores the hand and shows it.
    void setLeftHand(bool left);

private:
    void showHand();
};

}  // namespace game
