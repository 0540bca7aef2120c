#pragma once
// The level mode's pictures: the medals, the kill counter's target and the stage map's lock.

namespace content {

namespace sprite {
inline constexpr const char* target = "icon.target";  ///< crosshairs over a ring
inline constexpr const char* lock = "icon.lock";      ///< a padlock
}  // namespace sprite

/// Registers the medals "Medal_None" (blank) to "Medal_Master" and the icons above.
void registerLevelSprites();

}  // namespace content
