#pragma once
// The start screen's "play the lessons again" button.
#include "engine/core/Component.hpp"

namespace game {

class GuideButton : public eng::Cloneable<GuideButton> {
public:
    GuideButton();
    /// Handler "startGuide": clears the match lessons' flags, makes the first weapon active and the
    /// left hand the hand setting (what the aiming lesson needs), all in one write, then starts the
    /// endless match. A refused write stays on the start screen.
    void startGuide();
};

}  // namespace game
