#pragma once
// The procedural icons of the shop and the counters: the four match items, "more" and a video.

namespace content {

namespace sprite {
inline constexpr const char* health = "item.health";          ///< a red heart
inline constexpr const char* shieldItem = "item.shield";      ///< a blue shield
inline constexpr const char* freeze = "item.freeze";          ///< an ice-blue snowflake
inline constexpr const char* superArrow = "item.superarrow";  ///< a flaming arrow
inline constexpr const char* plus = "icon.plus";              ///< a white plus
inline constexpr const char* video = "icon.video";            ///< a white screen with a play mark
inline constexpr const char* lock = "icon.lock";              ///< a white padlock
inline constexpr const char* tick = "icon.tick";              ///< a white check mark
}  // namespace sprite

/// Registers the icons above.
void registerShopSprites();

}  // namespace content
