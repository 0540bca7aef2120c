#pragma once
// The animation phase: advances clip players, animators and skeletons and fires their events.
#include "engine/core/System.hpp"

namespace eng {

/// Runs every active and enabled Animation, Animator and Skeleton in creation order.
class AnimationSystem : public System {
public:
    void onAnimation() override;
};

}  // namespace eng
