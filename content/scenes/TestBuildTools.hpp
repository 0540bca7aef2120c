#pragma once
// The debug tools a screen carries for test builds: the key switchboard, the hide marker on the HUD
// and the frame rate. A release build keeps none of them (each removes itself when created).
#include "content/ui/UiKit.hpp"

namespace content {

/// Adds the switchboard, marks the HUD canvas and puts the frame rate above the popups.
void addTestBuildTools(const ui::Canvases& c);

}  // namespace content
