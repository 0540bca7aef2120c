#pragma once
// The achievements' pictures: the trophy of their button and the bar of the window's rows.

namespace content {

namespace sprite {
inline constexpr const char* trophy = "icon.trophy";                 ///< a cup on a stand, white
inline constexpr const char* achievementBar = "ui.bar.achievement";  ///< a row's progress bar, white
}  // namespace sprite

/// The achievement window's row bar in canvas units.
inline constexpr float achievementBarWidth = 200, achievementBarHeight = 14;

/// Registers the sprites above.
void registerAchievementSprites();

}  // namespace content
