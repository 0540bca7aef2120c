#pragma once
// Pins another object to this one's position, after everything else has moved this frame.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class TransformGripper : public eng::Cloneable<TransformGripper> {
public:
    /// The object carried along; none carries nothing.
    eng::Ref<eng::Transform> gripable;

    void lateUpdate() override;
};

}  // namespace game
