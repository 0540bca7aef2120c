#pragma once
// An object the pointer picks up by its collider and carries while it drags.
#include "engine/core/Component.hpp"

namespace game {

class Draggable : public eng::Cloneable<Draggable> {
public:
    /// While enabled and dragged, sits on the main camera's world point of the pointer (z = 0).
    void update() override;

private:
    /// The press began on one of this object's colliders and is still held.
    bool dragged_ = false;
};

}  // namespace game
