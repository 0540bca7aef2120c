#pragma once
// The motion of the chest popup: it opens and closes as every popup does, the closed chest waits
// with a slow breath, and the trigger "Open" shakes it, throws the lid back in a burst of light and
// brings up what it held.
#include <memory>

#include "engine/anim/AnimatorController.hpp"

namespace content {

/// The chest popup's animator: bool "show" as every popup (the close ends in "ChestFullyClosed"),
/// trigger "Open" for the opening (which calls "OpenChestImage" as the lid flies up). It drives
/// "Window/Chest", "Window/Rays", "Window/Rewards" and "Window/Collect".
std::shared_ptr<const eng::AnimatorController> chestPopupAnimator();

/// Seconds from the trigger to the lid flying up.
inline constexpr float chestLidSeconds = 0.58f;
/// Seconds from the trigger to the collect button.
inline constexpr float chestCollectSeconds = 1.15f;

}  // namespace content
