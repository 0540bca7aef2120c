#pragma once
// Pictures of bombs and blasts: the arena bomb, the flash and the shock ring of an explosion, and
// the swish of a throwing arm.

namespace content {

namespace blast {
inline constexpr const char* bomb = "blast.bomb";    ///< a round black bomb, its fuse up and to the right
inline constexpr const char* flash = "blast.flash";  ///< a soft white-hot disc fading to orange at its rim
inline constexpr const char* ring = "blast.ring";    ///< a thin bright ring
inline constexpr const char* swish = "blast.swish";  ///< a crescent of streaks behind a swinging hand
}  // namespace blast

/// Registers the pictures above.
void registerBlastSprites();

}  // namespace content
