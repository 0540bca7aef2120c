#pragma once
// The endless match's lessons: the sequencer "Guide" with its three lessons and their views, and
// the congratulation shown when they are over, on the popup canvas below the match's menus.
#include "content/ui/UiKit.hpp"
#include "game/combat/items/ItemPanelController.hpp"

namespace content {

/// Builds the lessons into the popup canvas's banner-safe panel; `itemPanel` is the match's item panel.
void matchLessons(const ui::Canvases& canvases, game::ItemPanelController& itemPanel);

}  // namespace content
