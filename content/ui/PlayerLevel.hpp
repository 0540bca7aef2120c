#pragma once
// The player's level on screen: the badge "LEVEL n" with its bar, and the win screen's bar that
// fills with the experience just won, with its level-up display.
#include "content/ui/UiKit.hpp"
#include "game/meta/progression/GameWinLevelUpController.hpp"
#include "game/meta/progression/LevelViewController.hpp"

namespace content {

/// Registers the bars' pictures.
void registerPlayerLevelSprites();

namespace ui {

/// A dark pill with a star, "LEVEL n" and the bar of the experience inside that level.
game::LevelViewController& levelBadge(eng::GameObject& parent, const Place& place);
/// The win screen's bar on a light panel: "Level n" above it and a marker on its filled edge, its
/// block centred at `position`; and the level-up display centred at `displayAt` from there, which
/// pops in over what it finds there, holds a moment and goes again.
game::GameWinLevelUpController& levelUpBar(eng::GameObject& parent, eng::Vec2 position, eng::Vec2 displayAt);

}  // namespace ui

}  // namespace content
