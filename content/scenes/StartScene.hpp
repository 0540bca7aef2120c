#pragma once
// The start screen "StartScene": title, best score, play and two-player buttons, counters, the icon
// row and the settings panel.
#include "engine/core/Scene.hpp"

namespace content {

/// Builds the start screen.
void buildStartScene(eng::Scene& scene);

}  // namespace content
