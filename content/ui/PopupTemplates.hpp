#pragma once
// The popup and window templates loaded by name: the question popup, the rate-me popup, the shop
// window and the video rewards' popups.

namespace content {

/// Registers "YesNoPopup", "Rate Me", "ShopCoins", "Free Video Benefit" and "VideoReward".
void registerPopupTemplates();

}  // namespace content
