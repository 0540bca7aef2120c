/*
 * Measures and places a group's children with one routine for rows and columns: `along` picks the
 * coordinate on the group's axis or, with `1 - axis_`, across it. `preferredSize` and `arrange`
 * take the same filtered child list, so a child left out of one is left out of both. The layout
 * pass arranges parents before children, so a nested group divides the size its parent has just
 * given it.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace eng {
namespace {
// A disabled element does not count: its child is laid out as usual.
bool ignored(const GameObject& child) {
    const auto* e = child.get<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout();
}
std::vector<RectTransform*> laidOutChildren(const GameObject& o) {
    std::vector<RectTransform*> out;
    for (auto& c : o.children())
        if (c->activeSelf() && !ignored(*c))
            if (RectTransform* rt = c->rectTransform()) out.push_back(rt);
    return out;
}
float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Vec2 LayoutGroup::preferredSize() const {
    auto children = laidOutChildren(gameObject());
    float main = 0, cross = 0;
    for (RectTransform* c : children) {
        main += along(c->size(), axis_);
        cross = std::max(cross, along(c->size(), 1 - axis_));
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count. A row
    // of children 50 and 30 wide, with spacing 10 and 5 of padding at each side, prefers 100.
    if (!children.empty()) main += spacing_ * float(children.size() - 1);
    Vec2 pad{padding_.left + padding_.right, padding_.top + padding_.bottom};
    return axis_ == 0 ? Vec2{main, cross} + pad : Vec2{cross, main} + pad;
}

void LayoutGroup::arrange() {
    RectTransform* self = gameObject().rectTransform();
    if (!self) return;
    auto children = laidOutChildren(gameObject());
    if (children.empty()) return;
    Vec2 inner = self->size() - Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom};
    bool expand[2] = {expandWidth_, expandHeight_};
    int crossAxis = 1 - axis_;
    float gaps = spacing_ * float(children.size() - 1);
    // An inner width of 320 with three children and gaps of 10 gives each (320 - 20) / 3 = 100.
    float share = (along(inner, axis_) - gaps) / float(children.size());

    std::vector<Vec2> sizes;
    float total = gaps;
    for (RectTransform* c : children) {
        Vec2 s = c->size();
        float main = expand[axis_] ? share : along(s, axis_);
        float cross = expand[crossAxis] ? along(inner, crossAxis) : along(s, crossAxis);
        sizes.push_back(axis_ == 0 ? Vec2{main, cross} : Vec2{cross, main});
        total += main;
    }
    // Fractions from the top-left corner: 0 at the start edge, 1 at the far edge.
    Vec2 align{horizontalFraction(childAlignment_), 1 - verticalFraction(childAlignment_)};
    // The start depends on the total, so every size is worked out first. With 300 inside and 200
    // used, centring starts at 50; expanded children leave nothing over, so alignment has no
    // effect along the axis.
    float cursor = (along(inner, axis_) - total) * along(align, axis_);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        c->markPlacedByLayout();
        Vec2 s = sizes[i];
        float crossOffset = (along(inner, crossAxis) - along(s, crossAxis)) * along(align, crossAxis);
        Vec2 fromTopLeft = axis_ == 0 ? Vec2{cursor, crossOffset} : Vec2{crossOffset, cursor};
        Vec2 topLeft{padding_.left + fromTopLeft.x, -(padding_.top + fromTopLeft.y)};
        Vec2 pivot = c->pivot();
        // The anchored position is the pivot's, measured from the group's top-left with y up: a
        // 100 by 40 child with a centred pivot in that corner sits at (50, -20).
        Vec2 position{topLeft.x + s.x * pivot.x, topLeft.y - s.y * (1 - pivot.y)};
        // With both anchors on one point the size delta is the child's size. Values are written
        // only when they differ, so a layout already in place causes no writes.
        if (c->anchorMin() != Vec2{0, 1} || c->anchorMax() != Vec2{0, 1}) c->setAnchors({0, 1}, {0, 1});
        if (c->sizeDelta() != s) c->setSizeDelta(s);
        if (c->anchoredPosition() != position) c->setAnchoredPosition(position);
        cursor += along(s, axis_) + spacing_;
    }
}

}  // namespace eng
