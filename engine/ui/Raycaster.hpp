#pragma once
// Finds the graphics under a screen point, top-most first, in drawing order.
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

class Graphic;

class Raycaster {
public:
    /// Every raycast-target graphic (active, enabled, inside its masks, not under a group that lets rays
    /// through) under the screen point, the one drawn last first.
    static std::vector<Graphic*> raycastAll(Vec2 screen);
    /// The top-most one, or null.
    static Graphic* raycast(Vec2 screen);
};

}  // namespace eng
