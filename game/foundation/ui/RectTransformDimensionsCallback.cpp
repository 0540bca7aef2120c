/*
 * Passes the size notification on, dropping it when the object has no rect or no callback is set.
 */
#include "game/foundation/ui/RectTransformDimensionsCallback.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void RectTransformDimensionsCallback::onDimensionsChanged() {
    eng::RectTransform* rect = gameObject().rectTransform();
    if (rect && onDimensionChanged) onDimensionChanged(*rect);
}

}  // namespace game
