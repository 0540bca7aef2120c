#pragma once
// The interfaces a component implements to receive pointer events, one per kind.
#include "engine/ui/PointerEventData.hpp"

namespace eng {

/// The pointer came over the object's graphic (or a child's).
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& e) = 0;
};
/// The pointer left it.
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& e) = 0;
};
/// The pointer went down on it.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};
/// The pointer that went down on it was released (anywhere).
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};
/// Released over the same click handler it went down on, without a drag.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};
/// The pointer moved past the drag threshold after going down on it.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& e) = 0;
};
/// The dragging pointer moved.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
};
/// The dragging pointer was released.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& e) = 0;
};
/// The mouse wheel turned over it.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void onScroll(const PointerEventData& e) = 0;
};

}  // namespace eng
