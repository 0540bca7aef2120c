#pragma once
// The player's level on screen: the badge "LEVEL n" with its bar, and the win screen's bar that
// fills with the experience just won, with its level-up display.
#include "content/ui/UiKit.hpp"
#include "game/meta/progression/LevelViewController.hpp"

namespace content {

/// Registers the bars' pictures.
void registerPlayerLevelSprites();

namespace ui {

/// A dark pill with a star, "LEVEL n" and the bar of the experience inside that level.
game::LevelViewController& levelBadge(eng::GameObject& parent, const Place& place);

}  // namespace ui

}  // namespace content
