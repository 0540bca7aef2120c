#pragma once
// How hard an object bites when it strikes a fighter's body: bump blood scales with it.
#include "engine/core/Component.hpp"

namespace game {

class ColliderShapness : public eng::Cloneable<ColliderShapness> {
public:
    /// Multiplier of the strike's strength (1 for objects without this marker).
    float sharpness = 1;

    /// Sets the sharpness; returns this marker.
    ColliderShapness& setSharpness(float value) {
        sharpness = value;
        return *this;
    }
};

}  // namespace game
