#pragma once
// Clips the drawing and the pointer hits of a subtree to its rectangle (scroll view viewports).
#include "engine/core/Component.hpp"

namespace eng {

/// Marks its object's rectangle as a clip for everything below it; enabled switches the clip.
class RectMask : public Cloneable<RectMask> {};

}  // namespace eng
