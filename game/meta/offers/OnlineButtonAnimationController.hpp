#pragma once
// One stick figure of the online button's stage: an inactive template that Play copies; the copy
// runs across the button once, from the left or mirrored from the right, and removes itself at the
// end of its run.
#include "engine/anim/Skeleton.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class OnlineButtonAnimationController : public eng::Cloneable<OnlineButtonAnimationController> {
public:
    /// Seconds one run takes before the stage sends the next figure.
    float duration = 1;
    /// Runs from the left; false mirrors the run.
    bool Left = true;
    /// Kept for scene data; nothing uses it.
    eng::Ref<eng::Transform> FlipTransform;

    OnlineButtonAnimationController();

    /// Sends a copy of this template across the stage from the given side; returns how long its
    /// run takes.
    float Play(bool left);
    /// Faces the copy its way and forgets any trail a copy brings along.
    void start() override;
    /// Handlers "StopAnimation" and "ResumeAnimation": hold or release the figure's limbs.
    void StopAnimation();
    void ResumeAnimation();
    /// Handler "Destroy": the run is over, the figure goes.
    void Destroy();

private:
    /// The figure's skeletal animation: the first one below it, inactive ones included.
    eng::Skeleton* skeleton();
    eng::Ref<eng::Skeleton> animation_;
};

}  // namespace game
