#pragma once
// The start screen's character offers: the free try-out for a video and the character for sale.

namespace content {

/// Registers "Character Free Trial" and "Buy Armor Notification".
void registerCharacterOfferPopups();

}  // namespace content
