#pragma once
// Pictures of the start screen's offers: the online button's little stage and its archer's bow, and
// the clock of the next first-play bonus.

namespace content {

namespace sprite {
inline constexpr const char* onlineScreen =
    "online.screen";  ///< the online button's stage: dusk sky, low sun, ground
inline constexpr const char* onlineBow = "online.bow";  ///< a running archer's bow, white
inline constexpr const char* clock = "icon.clock";      ///< a clock face, white
inline constexpr const char* badge = "offer.badge";     ///< a white pill for badges 40 units tall, 9-sliced
}  // namespace sprite

/// The stage's ground line, in the stage picture's own height from its bottom (fraction).
inline constexpr float kOnlineGround = 0.22f;

/// Registers the pictures above.
void registerOfferSprites();

}  // namespace content
