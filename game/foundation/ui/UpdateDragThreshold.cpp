/*
 * Converts screen density into a drag threshold in pixels: apply gathers the inputs and stores the
 * result, while threshold does only the arithmetic.
 */
#include "game/foundation/ui/UpdateDragThreshold.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"

namespace game {

float UpdateDragThreshold::threshold(float dpi, float referencePixelsPerUnit, float referencePixelDrag) {
    // Negated comparisons also reject NaN; the -1 makes apply leave the current threshold alone.
    if (!(dpi > 0) || !(referencePixelsPerUnit > 0)) return -1;
    // With dpi 320, reference 100 and drag 8 this is 25.6, so 26.
    return std::rint(dpi / referencePixelsPerUnit * referencePixelDrag);
}

void UpdateDragThreshold::apply() {
    eng::EventSystem* events = eng::EventSystem::current();
    auto* scaler = gameObject().get<eng::CanvasScaler>();
    if (!events || !scaler) return;
    float pixels = threshold(eng::Screen::dpi(), scaler->referencePixelsPerUnit(), referencePixelDrag);
    if (pixels >= 0) events->setDragThreshold(pixels);
}

}  // namespace game
