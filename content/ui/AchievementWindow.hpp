#pragma once
// The achievement window ("Achievement") and the round button that opens it.
#include "content/ui/UiKit.hpp"

namespace content {

/// Registers the window's template and its pictures.
void registerAchievementWindow();

namespace ui {

/// A round trophy button that opens the achievement window, with a pulsing "!" while a reward can
/// be claimed.
eng::Button& achievementButton(eng::GameObject& parent, const Place& place);

}  // namespace ui

}  // namespace content
