#pragma once
// What a pointer event tells its handler.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace eng {

/// The kinds of pointer events, in the order a press-drag-release produces them.
enum class PointerKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

/// One pointer's event. Positions are screen pixels (origin bottom-left, y up).
struct PointerEventData {
    int pointerId = -1;                 ///< finger id, or -1 for the mouse
    PointerKind kind = PointerKind::Down;  ///< what happened
    Vec2 position;                      ///< where the pointer is
    Vec2 delta;                         ///< how far it moved since last frame
    Vec2 pressPosition;                 ///< where it went down
    Ref<GameObject> hit;                ///< the graphic's object under the pointer now, if any
    Ref<GameObject> pressTarget;        ///< the graphic's object it went down on
    bool dragging = false;              ///< a drag began during this press
    Vec2 scrollDelta;  ///< the mouse wheel's turn this frame (Scroll): notches, y away from the user
};

}  // namespace eng
