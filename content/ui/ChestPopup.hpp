#pragma once
// The chests' popup template and their rows in the shop.
#include "engine/core/GameObject.hpp"

namespace content {

/// Registers "Open Chest Popup" and the chests' pictures and sound.
void registerChestPopup();

namespace ui {
/// The shop's three chest rows, side by side in `group`, which becomes the chest group.
void chestRows(eng::GameObject& group);
}  // namespace ui

}  // namespace content
