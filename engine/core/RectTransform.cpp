#include "engine/core/RectTransform.hpp"

namespace eng {

void RectTransform::writeSizing(Vec2& field, Vec2 value) {
    if (field != value) ++detail::layoutVersion;
    field = value;
    markResized();
}

void RectTransform::writePlacement(Vec2 value) {
    // A new position counts as a layout change only for a rect that layout places. This method
    // does not mark the transform dirty, so each caller must do so afterwards.
    if (placedByLayout_ && anchoredPosition_ != value) ++detail::layoutVersion;
    anchoredPosition_ = value;
}

void RectTransform::setAnchorMin(Vec2 v) { writeSizing(anchorMin_, v); }
void RectTransform::setAnchorMax(Vec2 v) { writeSizing(anchorMax_, v); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ != min || anchorMax_ != max) ++detail::layoutVersion;
    anchorMin_ = min;
    anchorMax_ = max;
    markResized();
}
void RectTransform::setPivot(Vec2 v) { writeSizing(pivot_, v); }
void RectTransform::setAnchoredPosition(Vec2 v) {
    writePlacement(v);
    markDirty();
}
void RectTransform::setSizeDelta(Vec2 v) { writeSizing(sizeDelta_, v); }

void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    // Moves the lower-left corner and keeps the opposite one: with pivot 0.5 and an offset of 10,
    // the position gains 5 and the size loses 10, so the far edge moves by 5 - 5 = 0.
    writePlacement(anchoredPosition_ + offset.scaled(Vec2{1, 1} - pivot_));
    writeSizing(sizeDelta_, sizeDelta_ - offset);
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    // Here the lower-left corner stays: with pivot 0.25 and an offset of 10, the position gains
    // 2.5 and the size 10, so the near edge moves by 2.5 - 2.5 = 0.
    writePlacement(anchoredPosition_ + offset.scaled(pivot_));
    writeSizing(sizeDelta_, sizeDelta_ + offset);
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    // The part of the size that the anchors already give: in a parent 200 wide, anchors 0.25 and
    // 0.75 span 100, so a width of 160 needs a delta of 60. Without a parent rect the span is
    // zero.
    Vec2 span = parentSize().scaled(anchorMax_ - anchorMin_);
    Vec2 delta = sizeDelta_;
    if (axis == 0)
        delta.x = size - span.x;
    else
        delta.y = size - span.y;
    writeSizing(sizeDelta_, delta);
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    return p && p->isRect() ? static_cast<RectTransform*>(p) : nullptr;
}

Vec2 RectTransform::parentSize() const {
    RectTransform* p = parentRect();
    return p ? p->size() : Vec2{};
}

// Kept until the sizing of this rect or an ancestor is next written, or the rect moves to another
// parent: both mark the whole subtree stale.
Vec2 RectTransform::size() const {
    if (sizeStale_) {
        size_ = parentSize().scaled(anchorMax_ - anchorMin_) + sizeDelta_;
        sizeStale_ = false;
    }
    return size_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // The pivot is the local origin: a 100 by 40 rect with pivot (0.5, 0) runs from -50 to 50 and
    // from 0 to 40.
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

// It reads the parent's rect and this rect's anchors and pivot: any write to those marks this
// subtree resized, so the point is kept until then (every world matrix rebuilt below a moved bone
// asks).
Vec2 RectTransform::refreshAnchorReference() const {
    anchorReference_ = {};
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        Vec2 at = anchorMin_ + (anchorMax_ - anchorMin_).scaled(pivot_);
        anchorReference_ = pr.min() + pr.size().scaled(at);
    }
    anchorStale_ = false;
    return anchorReference_;
}

void RectTransform::setLocalPosition(Vec3 p) {
    // Inverse of localPosition: only the distance from the anchor reference is stored, so the
    // object moves along when the parent's rect changes.
    writePlacement(p.xy() - anchorReference());
    localPosition_.z = p.z;
    markDirty();
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Affine2& m = localToWorld();
    // The order is lower-left, upper-left, upper-right, lower-right in local space.
    return {m.point(r.min()), m.point({r.x, r.y + r.height}), m.point(r.max()), m.point({r.x + r.width, r.y})};
}

// Testing in local space makes this hold for rotated and scaled rects too.
bool RectTransform::containsWorldPoint(Vec2 world) const { return rect().contains(inverseTransformPoint(world)); }

}  // namespace eng
