#pragma once
// Hands its rect to one action whenever the rect's size changes.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"

namespace game {

class RectTransformDimensionsCallback : public eng::Cloneable<RectTransformDimensionsCallback>,
                                        public eng::DimensionsChangedHandler {
public:
    /// The one listener, set by code; told the changed rect.
    std::function<void(eng::RectTransform&)> onDimensionChanged;

    void onDimensionsChanged() override;
};

}  // namespace game
