/*
 * Sizes a rect to its ratio, either by deriving one side from the other or by stretching it over
 * the parent and correcting the difference. Values already in place are not written again.
 */
#include "engine/ui/RatioFitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace eng {

void RatioFitter::fit() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    rt->markPlacedByLayout();
    if (mode_ == AspectMode::None) return;
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    Vec2 size = rt->size();
    if (mode_ == AspectMode::WidthControlsHeight) {
        if (!near(size.y, size.x / aspectRatio_)) rt->setSizeWithCurrentAnchors(1, size.x / aspectRatio_);
        return;
    }
    if (mode_ == AspectMode::HeightControlsWidth) {
        if (!near(size.x, size.y * aspectRatio_)) rt->setSizeWithCurrentAnchors(0, size.y * aspectRatio_);
        return;
    }
    auto* parent = dynamic_cast<RectTransform*>(rt->parent());
    if (!parent) return;
    Vec2 p = parent->size();
    if (p.x <= 0 || p.y <= 0) return;
    // A parent of 400 by 200 has ratio 2. For a wanted ratio of 1, FitInParent lets the height
    // limit and gives 200 by 200, while EnvelopeParent lets the width limit and gives 400 by 400.
    bool widthLimits = (p.x / p.y < aspectRatio_) == (mode_ == AspectMode::FitInParent);
    Vec2 wanted = widthLimits ? Vec2{p.x, p.x / aspectRatio_} : Vec2{p.y * aspectRatio_, p.y};
    if (rt->anchorMin() != Vec2{0, 0} || rt->anchorMax() != Vec2{1, 1}) rt->setAnchors({0, 0}, {1, 1});
    if (rt->anchoredPosition() != Vec2{}) rt->setAnchoredPosition({});
    // Stretched anchors make sizeDelta the difference from the parent: 200 wide in 400 is -200.
    if (rt->sizeDelta() != wanted - p) rt->setSizeDelta(wanted - p);
}

}  // namespace eng
