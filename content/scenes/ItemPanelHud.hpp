#pragma once
// The match HUD's item panel: health, shield and freeze buttons and the super arrow's power button
// in a row at the upper left, with their stock counts or price tags, and the toggle that slides
// them away. Mirrored to the upper right for a right-handed player.
#include "engine/core/GameObject.hpp"
#include "game/combat/items/ItemPanelController.hpp"

namespace content {

/// What a slot costs in coins once its stock is empty (the price tag shows it).
inline constexpr int kItemSlotPrice = 50;

/// Registers the toggle's icon.
void registerItemPanelSprites();
/// Builds the panel under the HUD canvas and returns it; the scene's right-hand signal mirrors it.
game::ItemPanelController& itemPanel(eng::GameObject& hud);

}  // namespace content
