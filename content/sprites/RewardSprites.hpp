#pragma once
// The pictures of the chests and the daily reward: three chests, closed and open, the light that
// bursts from an opened one, and the daily reward's gift.

namespace content {

namespace sprite {
inline constexpr const char* rays = "fx.rays";    ///< a white burst of light rays, fading outwards
inline constexpr const char* gift = "icon.gift";  ///< a white gift box with its ribbon
inline constexpr const char* frame = "ui.frame";  ///< a white rounded outline, 9-sliced
}  // namespace sprite

/// Registers "Chest 1" to "Chest 3" (bronze, silver, gold), their " Open" pictures and the sprites above.
void registerRewardSprites();

}  // namespace content
