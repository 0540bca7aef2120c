#pragma once
// The procedural sprites of the menus: rounded panels, the shadow, round chips and the icons.

namespace content {

/// Sprite names used by the UI kit.
namespace sprite {
inline constexpr const char* panel = "ui.panel";        ///< white rounded rectangle, 9-sliced
inline constexpr const char* shadow = "ui.shadow";      ///< soft dark rounded rectangle, 9-sliced
inline constexpr const char* pill = "ui.pill";          ///< white fully rounded bar, 9-sliced
inline constexpr const char* disc = "ui.disc";          ///< white disc
inline constexpr const char* ring = "ui.ring";          ///< white ring
inline constexpr const char* coin = "icon.coin";        ///< a gold coin
inline constexpr const char* gem = "icon.diamond";      ///< a cyan diamond
inline constexpr const char* gear = "icon.gear";        ///< settings
inline constexpr const char* play = "icon.play";        ///< a play triangle
inline constexpr const char* cart = "icon.shop";        ///< a shop bag
inline constexpr const char* wheel = "icon.spin";       ///< a prize wheel
inline constexpr const char* star = "icon.star";        ///< rating
inline constexpr const char* grid = "icon.more";        ///< more games
inline constexpr const char* cross = "icon.close";      ///< close
inline constexpr const char* back = "icon.back";        ///< back arrow
inline constexpr const char* share = "icon.share";      ///< three linked dots: pass it on
inline constexpr const char* menuBackdrop =
    "menu.backdrop";                                  ///< the menus' sky, hills and ground (BackdropSprites)
inline constexpr const char* archer = "menu.archer";  ///< a stick archer drawing his bow, cut to the figure
}  // namespace sprite

/// Registers every sprite above but the menus' backdrop.
void registerSprites();

}  // namespace content
