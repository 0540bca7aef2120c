/*
 * Caches the parent's rect at start and sets its chosen sizes to zero on each size notification.
 */
#include "game/foundation/ui/ParentSizeUpdate.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void ParentSizeUpdate::start() {
    if (eng::GameObject* p = gameObject().parent()) parent_ = p->rectTransform();
}

void ParentSizeUpdate::onDimensionsChanged() {
    eng::RectTransform* p = parent_.get();
    // Also covers notifications that arrive before start has filled parent_.
    if (!p) return;
    if (horizontal) p->setSizeWithCurrentAnchors(0, 0);
    if (vertical) p->setSizeWithCurrentAnchors(1, 0);
}

}  // namespace game
