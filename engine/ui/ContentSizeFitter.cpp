/*
 * Copies the preferred size of a sibling component onto the rect, one axis at a time, and does
 * nothing without both.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/PreferredSize.hpp"

namespace eng {

void ContentSizeFitter::fit() {
    RectTransform* rt = gameObject().rectTransform();
    auto* source = gameObject().get<PreferredSize>();
    if (!rt || !source) return;
    // Width first: a wrapped text's preferred height depends on it.
    if (horizontal_ == FitMode::PreferredSize) {
        float w = source->preferredSize().x;
        // Differences up to 0.0001 count as equal, so rounding noise does not write the size
        // again.
        if (std::abs(rt->size().x - w) > 1e-4f) rt->setSizeWithCurrentAnchors(0, w);
    }
    if (vertical_ == FitMode::PreferredSize) {
        float h = source->preferredSize().y;
        if (std::abs(rt->size().y - h) > 1e-4f) rt->setSizeWithCurrentAnchors(1, h);
    }
}

}  // namespace eng
