#pragma once
// Raises an event whenever its rect changes size (carousel pages tell their scalers).
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"

namespace game {

class ContentDimensionChangeCallBack : public eng::Cloneable<ContentDimensionChangeCallBack>,
                                       public eng::DimensionsChangedHandler {
public:
    /// The rect's size changed.
    eng::Event<> onChange;

    void onDimensionsChanged() override { onChange.raise(); }
};

}  // namespace game
