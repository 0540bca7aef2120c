#pragma once
// Passes a scroll view's drag start and end on as plain events.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

namespace detail {
/// Takes the drag notifications under other names, so that the events below may carry theirs.
class ScrollRectDragReceiver : public eng::IBeginDragHandler, public eng::IEndDragHandler {
public:
    void onBeginDrag(const eng::PointerEventData&) final { beganDrag(); }
    void onEndDrag(const eng::PointerEventData&) final { endedDrag(); }

protected:
    virtual void beganDrag() = 0;
    virtual void endedDrag() = 0;
};
}  // namespace detail

/// Sits on the scroll view's object, where every drag handler hears the scroll view's drags.
class ScrollRectDrag : public eng::Cloneable<ScrollRectDrag>, public detail::ScrollRectDragReceiver {
public:
    /// A drag of the scroll view began.
    eng::Event<> onBeginDrag;
    /// It ended.
    eng::Event<> onEndDrag;

protected:
    void beganDrag() override { onBeginDrag.raise(); }
    void endedDrag() override { onEndDrag.raise(); }
};

}  // namespace game
