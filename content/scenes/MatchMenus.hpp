#pragma once
// The endless match's three panels on the popup canvas: the revive offer, the pause menu and the
// game-over menu, each inactive until the match opens it.
#include "engine/core/GameObject.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace content {

/// A light value row at `y` of `parent`: caption (by language id) left, number ("Value") right.
eng::GameObject& valueRow(eng::GameObject& parent, const char* name, const char* captionID, float y,
                          eng::Color color);

/// Builds the revive offer under the banner-safe panel.
game::SaveMeMenuController& saveMeMenu(eng::GameObject& safe);
/// Builds the pause menu; its buttons lead home or restart through the match.
game::PauseMenuController& pauseMenu(eng::GameObject& safe);
/// Builds the game-over menu; its home, retry and share buttons call the match.
game::GameOverMenuController& gameOverMenu(eng::GameObject& safe, game::PlayingSceneController& match);

}  // namespace content
