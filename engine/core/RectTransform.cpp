#include "engine/core/RectTransform.hpp"

namespace eng {

void RectTransform::setAnchorMin(Vec2 v) {
    anchorMin_ = v;
    markDirty();
}
void RectTransform::setAnchorMax(Vec2 v) {
    anchorMax_ = v;
    markDirty();
}
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    markDirty();
}
void RectTransform::setPivot(Vec2 v) {
    pivot_ = v;
    markDirty();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    markDirty();
}
void RectTransform::setSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    markDirty();
}

void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset.scaled(Vec2{1, 1} - pivot_);
    markDirty();
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset.scaled(pivot_);
    markDirty();
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    Vec2 span = parentSize().scaled(anchorMax_ - anchorMin_);
    if (axis == 0)
        sizeDelta_.x = size - span.x;
    else
        sizeDelta_.y = size - span.y;
    markDirty();
}

Vec2 RectTransform::parentSize() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    return p ? p->size() : Vec2{};
}

Vec2 RectTransform::size() const { return parentSize().scaled(anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 at = anchorMin_ + (anchorMax_ - anchorMin_).scaled(pivot_);
    return pr.min() + pr.size().scaled(at);
}

Vec3 RectTransform::localPosition() const { return {anchorReference() + anchoredPosition_, localPosition_.z}; }

void RectTransform::setLocalPosition(Vec3 p) {
    anchoredPosition_ = p.xy() - anchorReference();
    localPosition_.z = p.z;
    markDirty();
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Affine2& m = localToWorld();
    return {m.point(r.min()), m.point({r.x, r.y + r.height}), m.point(r.max()), m.point({r.x + r.width, r.y})};
}

bool RectTransform::containsWorldPoint(Vec2 world) const { return rect().contains(inverseTransformPoint(world)); }

}  // namespace eng
