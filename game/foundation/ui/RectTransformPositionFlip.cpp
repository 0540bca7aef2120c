/*
 * Registers its handler by name, then on call mirrors each listed rect that still exists: anchors
 * and pivot first, size restored next, position last.
 */
#include "game/foundation/ui/RectTransformPositionFlip.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"

namespace game {

RectTransformPositionFlip::RectTransformPositionFlip() {
    // The function-local static makes the registration run once, however many instances are
    // constructed.
    static const bool registered = [] {
        eng::Handlers::add("flipAllRectTransforms", &RectTransformPositionFlip::flipAllRectTransforms);
        return true;
    }();
    (void)registered;
}

void RectTransformPositionFlip::flipAllRectTransforms() {
    for (const auto& r : rectTransforms)
        if (eng::RectTransform* rect = r.get()) flipPosition(*rect);
}

void RectTransformPositionFlip::flipPosition(eng::RectTransform& rect) {
    // Read before the anchors change, because a stretched rect's size depends on them; it is
    // written back below.
    eng::Vec2 size = rect.rect().size();
    eng::Vec2 min = rect.anchorMin(), max = rect.anchorMax(), pivot = rect.pivot();
    // Each anchor keeps its role: the minimum is mirrored, not swapped with the maximum.
    rect.setAnchors({1 - min.x, min.y}, {1 - max.x, max.y});
    rect.setPivot({1 - pivot.x, pivot.y});
    rect.setSizeWithCurrentAnchors(0, size.x);
    rect.setSizeWithCurrentAnchors(1, size.y);
    eng::GameObject* parent = rect.gameObject().parent();
    if (parent && parent->rectTransform()) {
        // A rect with anchor 0, pivot 0 and anchored x 20 ends with anchor 1, pivot 1 and x -20,
        // so its left margin becomes the right one.
        eng::Vec2 a = rect.anchoredPosition();
        rect.setAnchoredPosition({-a.x, a.y});
    } else {
        eng::Vec3 p = rect.localPosition();
        rect.setLocalPosition({-p.x, p.y, p.z});
    }
}

}  // namespace game
