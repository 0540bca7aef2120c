#pragma once
// The stage map's motion: a background fading in over the one before, and a stage button's flash.
#include <memory>

#include "engine/anim/AnimatorController.hpp"

namespace content {

/// A map background: fades in (the default state) while bool "show", and once it clears waits for
/// the next one to cover it, then fades out and calls "FullyHide".
std::shared_ptr<const eng::AnimatorController> mapBackgroundAnimator();
/// A stage button's flash: a ring that swells and fades once.
std::shared_ptr<const eng::AnimatorController> stageFlashAnimator();

}  // namespace content
