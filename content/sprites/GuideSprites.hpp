#pragma once
// The lessons' pictures: the hand that shows a gesture and the arrow that points at a control.

namespace content {

namespace guide {
inline constexpr const char* hand = "guide.hand";    ///< a white pointing hand, index finger up, ink edge
inline constexpr const char* arrow = "guide.arrow";  ///< a bold white arrow pointing up, ink edge
}  // namespace guide

/// Registers the pictures above.
void registerGuideSprites();

}  // namespace content
