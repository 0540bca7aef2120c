#pragma once
// Pieces every match scene is built from: the inactive player template, the inactive barrier
// templates the matches clone, and the HUD's pause button.
#include "content/scenes/ArenaPieces.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "game/modes/menus/PauseMenuController.hpp"

namespace content {

/// The inactive player template standing with its feet at `feet` (arena units from the centre):
/// clone root → placeholder → the whole-screen drag area, with the walking path "StickmanMovePoint"
/// beside the placeholder.
eng::GameObject& playerTemplate(eng::GameObject& arenaSafe, eng::Vec2 feet = {-kSideX, kGroundTop});
/// An inactive copy of the barrier template `name` standing in the middle of the arena.
eng::GameObject* barrierTemplate(eng::GameObject& arenaSafe, const char* name);
/// Two white bars on a button's face: the pause sign.
void pauseSign(eng::GameObject& button);
/// The round pause button at the HUD's top left, opening the pause menu.
eng::Button& pauseButton(eng::GameObject& hud, game::PauseMenuController& pause);

}  // namespace content
