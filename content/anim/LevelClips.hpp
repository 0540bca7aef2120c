#pragma once
// The level match's banners in motion: the opening "LEVEL n / FIGHT!", the boss warning and the
// victory banner.
#include <memory>

#include "engine/anim/AnimatorController.hpp"

namespace content {

/// Game seconds the opening banner plays, to its end event "Hide".
inline constexpr float kRoundStartSeconds = 1.8f;
/// Seconds the boss banner takes to drop in (its end event "Hide") and to leave.
inline constexpr float kBossAlertInSeconds = 0.45f;
inline constexpr float kBossAlertOutSeconds = 0.35f;

/// The opening banner: waits hidden until bool "start", then pops in, holds and shrinks away.
std::shared_ptr<const eng::AnimatorController> roundStartAnimator();
/// The boss warning at anchored height `shownY`: drops in from above the screen while bool "show"
/// (the default) and rises out when it clears.
std::shared_ptr<const eng::AnimatorController> bossAlertAnimator(float shownY);
/// A banner that pops in once with an overshoot and stays.
std::shared_ptr<const eng::AnimatorController> bannerPopAnimator();

}  // namespace content
