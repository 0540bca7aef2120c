#pragma once
// Pointer events for UI handlers: one pointer per finger plus the mouse, run before `update`.
#include <map>

#include "engine/core/Ref.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace eng {

class Component;

/// Each frame, for every pointer: raycasts, sends enter and exit as the object under it changes, and
/// turns presses, moves and releases into down, up, click and drag events. Each event goes to the
/// nearest object at or above the hit that has an active, enabled component receiving that kind, and
/// to every such component on it that is still active and enabled at the moment of its call. A click
/// needs the release over the same click receiver and no drag; a drag begins once the pointer is
/// `dragThreshold` pixels from where it went down, and only when some object above the hit takes drags.
class EventSystem {
public:
    /// The running engine's event system, or null.
    static EventSystem* current();

    /// Pixels a pointer moves before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    /// Reads the pointers and sends this frame's events (frame phase 6).
    void process();

    /// Whether a component receives that kind of event.
    static bool receives(const Component& c, PointerKind kind);
    /// The nearest object at or above `from` with an active, enabled receiver of that kind, or null.
    static GameObject* receiverFor(GameObject* from, PointerKind kind);

private:
    struct Pointer {
        Vec2 position;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 pressPosition;
        Ref<GameObject> hovered, pressTarget, clickReceiver, dragReceiver;
    };
    void update(int id, Vec2 position, bool down, bool up);
    /// The mouse wheel's turn goes to the scroll handler under the mouse.
    void scroll(Vec2 position, Vec2 wheel);
    void send(GameObject* target, PointerKind kind, PointerEventData e);

    std::map<int, Pointer> pointers_;
    float dragThreshold_ = 10;
};

}  // namespace eng
