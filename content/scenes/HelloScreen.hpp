#pragma once
// The splash scene "HelloScreen": the game's name fades in, then the start screen follows.
#include "engine/core/Scene.hpp"

namespace content {

/// Builds the splash scene.
void buildHelloScreen(eng::Scene& scene);

}  // namespace content
