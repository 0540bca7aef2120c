#pragma once
// One recommended pull of the aiming lesson, for the screen shape it was tuned on.
#include "engine/core/Math.hpp"

namespace game {

struct GuideVector {
    /// Width over height of the screen area the entry is meant for.
    float screenRatio = 1;
    /// The recommended pull, in the drag area's local units.
    eng::Vec2 guideVector;
};

}  // namespace game
