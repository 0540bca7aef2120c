#pragma once
// The popup and window templates loaded by name: the question popup, the rate-me popup and the shop
// window.

namespace content {

/// Registers "YesNoPopup", "Rate Me" and "ShopCoins".
void registerPopupTemplates();

}  // namespace content
