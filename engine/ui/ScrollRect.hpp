#pragma once
// A scroll view: drags move its content inside the viewport, with elastic edges and inertia.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {

/// What happens at the content's edges: nothing, a spring back, or a hard stop.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves `content` (a child of the viewport) by the pointer's drag, in real time. The content's parent
/// is assumed to be the viewport, unscaled against it.
class ScrollRect : public Cloneable<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// Raised with the normalised position whenever the content moved.
    Event<Vec2> onValueChanged;

    /// The moving rect.
    Ref<RectTransform> content() const { return content_; }
    void setContent(Ref<RectTransform> c) { content_ = c; }
    /// The visible window (none: this object's rect).
    Ref<RectTransform> viewport() const { return viewport_; }
    void setViewport(Ref<RectTransform> v) { viewport_ = v; }
    /// Whether it scrolls along x.
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    /// Whether it scrolls along y.
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType m) { movementType_ = m; }
    /// Seconds the elastic edge takes to spring back.
    float elasticity() const { return elasticity_; }
    void setElasticity(float e) { elasticity_ = e; }
    /// Whether the content keeps moving after a drag.
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    /// The share of the speed kept after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float r) { decelerationRate_ = r; }
    /// Content units per second, in the content's direction.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    /// 0..1 per axis: x 0 shows the left end, y 0 the bottom end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    /// Stops the inertia.
    void stopMovement() { velocity_ = {}; }
    /// A drag is in progress.
    bool isDragging() const { return dragging_; }
    /// Speed, content units per second, one wheel notch gives the content's glide.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    /// The wheel sets the content gliding; a list along one axis takes either turn of the wheel.
    void onScroll(const PointerEventData& e) override;
    void onDisable() override;
    void lateUpdate() override;

private:
    RectTransform* view() const;
    /// The content's rect in viewport space, grown to at least the viewport's size around its pivot.
    Rect contentBounds() const;
    /// How far the content, moved by delta, must move back to be inside the viewport.
    Vec2 offset(Vec2 delta) const;
    Vec2 localPointer(Vec2 screen) const;
    void moveContent(Vec2 anchoredPosition);

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 600;
    Vec2 velocity_;

    bool dragging_ = false;
    Vec2 dragStartPointer_, dragStartContent_;
    // Where the content was at the last lateUpdate (for the drag velocity) and where this view last put
    // it: a content found elsewhere was moved by code, which stops the inertia.
    Vec2 lastPosition_, written_;
    bool hasLast_ = false;
};

}  // namespace eng
