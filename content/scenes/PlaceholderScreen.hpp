#pragma once
// A screen still to come: its title, "COMING SOON", and a way back to the start screen (a button and
// the back key).
#include <string>

#include "engine/core/Scene.hpp"

namespace content {

/// Builds a placeholder screen with this title.
void buildPlaceholderScreen(const std::string& title);

}  // namespace content
