#pragma once
// Where a block of text sits in its rectangle.

namespace eng {

/// Vertical part first: upper, middle, lower; then left, centre, right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// The horizontal fraction of an anchor: 0 left, 0.5 centre, 1 right.
constexpr float horizontalFraction(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
/// The vertical fraction of an anchor: 1 upper, 0.5 middle, 0 lower.
constexpr float verticalFraction(TextAnchor a) { return 1 - (static_cast<int>(a) / 3) * 0.5f; }

}  // namespace eng
