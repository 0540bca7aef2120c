/*
 * Compares this rect with its destination each frame and copies world position, width and height
 * separately, each only when it differs.
 */
#include "game/foundation/ui/RectransformFollowRectTransform.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void RectransformFollowRectTransform::update() {
    eng::RectTransform* own = gameObject().rectTransform();
    eng::RectTransform* target = destination.get();
    if (!own || !target) return;
    // Writes only on change: every write marks the subtree moved.
    if (own->position() != target->position()) own->setPosition(target->position());
    // This is the size in the rect's own units; a difference in world scale between the two
    // objects is not compensated.
    eng::Vec2 size = target->rect().size();
    if (own->rect().width != size.x) own->setSizeWithCurrentAnchors(0, size.x);
    if (own->rect().height != size.y) own->setSizeWithCurrentAnchors(1, size.y);
}

}  // namespace game
