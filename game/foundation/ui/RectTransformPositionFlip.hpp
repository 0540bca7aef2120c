#pragma once
// Mirrors rects left to right inside their parents (for the left-handed layout).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class RectTransformPositionFlip : public eng::Cloneable<RectTransformPositionFlip> {
public:
    /// The rects to mirror.
    std::vector<eng::Ref<eng::RectTransform>> rectTransforms;

    RectTransformPositionFlip();
    /// Mirrors every rect of `rectTransforms` (a handler scenes bind).
    void flipAllRectTransforms();
    /// Mirrors anchors, pivot and position about the parent's vertical centre line, keeping the size.
    static void flipPosition(eng::RectTransform& rect);
};

}  // namespace game
