#pragma once
// The popup and window templates loaded by name: the question popup and the shop window.

namespace content {

/// Registers "YesNoPopup" and "ShopCoins".
void registerPopupTemplates();

}  // namespace content
