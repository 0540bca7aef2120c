#pragma once
// Collapses the parent's rect whenever this rect changes size, so that a size fitter above grows it
// again from its children.
#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"

namespace game {

class ParentSizeUpdate : public eng::Cloneable<ParentSizeUpdate>, public eng::DimensionsChangedHandler {
public:
    /// Collapse the parent's width.
    bool horizontal = true;
    /// Collapse the parent's height.
    bool vertical = true;

    void start() override;
    /// Sets the parent's width and height to 0 (not to this rect's size).
    void onDimensionsChanged() override;

private:
    eng::Ref<eng::RectTransform> parent_;
};

}  // namespace game
