#pragma once
// The frame's order of sorted drawing items, shared by the render pass and the UI raycaster.
#include <vector>

namespace eng {

class Drawable;

class DrawOrder {
public:
    /// Active, enabled sorted items by (sorting order, creation order): later entries draw on top.
    static std::vector<Drawable*> items();
};

}  // namespace eng
