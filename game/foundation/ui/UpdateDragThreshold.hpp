#pragma once
// Scales the UI's drag threshold with the screen's density, so a drag needs the same finger travel on
// every screen.
#include "engine/core/Component.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"

namespace game {

/// On a canvas with a scaler: when it starts and whenever its rect changes size, the event system's
/// drag threshold becomes dpi / the scaler's reference pixels per unit x `referencePixelDrag`, to the
/// nearest whole pixel (halves to even). An unknown dpi or a zero reference keeps the threshold.
class UpdateDragThreshold : public eng::Cloneable<UpdateDragThreshold>, public eng::DimensionsChangedHandler {
public:
    /// The threshold in reference pixels.
    float referencePixelDrag = 8;

    void start() override { apply(); }
    void onDimensionsChanged() override { apply(); }
    /// The threshold for that density and reference, or a negative value when it cannot be told.
    static float threshold(float dpi, float referencePixelsPerUnit, float referencePixelDrag);

private:
    void apply();
};

}  // namespace game
