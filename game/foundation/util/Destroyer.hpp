#pragma once
// Destroys its own object on request (a handler for scene events and clip events).
#include "engine/core/Component.hpp"

namespace game {

class Destroyer : public eng::Cloneable<Destroyer> {
public:
    Destroyer();

    /// Handler "destroy": destroys this component's object.
    void destroy();
};

}  // namespace game
