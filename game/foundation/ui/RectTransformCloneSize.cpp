/*
 * Attaches a relay to the followed rect's object in awake; each size change then runs refit, which
 * copies size and, where a dimension changed, position. Update separately handles the every-frame
 * position following.
 */
#include "game/foundation/ui/RectTransformCloneSize.hpp"

#include "engine/core/GameObject.hpp"
#include "game/foundation/ui/RectTransformDimensionsCallback.hpp"

namespace game {

void RectTransformCloneSize::awake() {
    eng::RectTransform* followed = follow.get();
    if (!followed) return;
    // A relay holds a single callback, so a fresh one is added rather than an existing one reused;
    // several followers can then share one rect.
    auto& relay = followed->gameObject().add<RectTransformDimensionsCallback>();
    eng::Ref<RectTransformCloneSize> self(this);
    relay.onDimensionChanged = [self](eng::RectTransform& rect) {
        if (self) self->refit(rect);
    };
}

void RectTransformCloneSize::update() {
    eng::RectTransform* followed = follow.get();
    if (applyPositon && alwaysFocusPosition && followed) transform().setPosition(followed->position());
}

void RectTransformCloneSize::refit(eng::RectTransform& followed) {
    eng::RectTransform* own = gameObject().rectTransform();
    if (!own) return;
    eng::Vec2 size = own->rect().size(), target = followed.rect().size();
    bool widthChanged = false, heightChanged = false;
    // With `smaller` off, an own size of 100 x 50 against 120 x 40 becomes 120 x 50, and only x is
    // moved.
    if (FitWidth && (smaller || size.x < target.x)) {
        own->setSizeWithCurrentAnchors(0, target.x);
        widthChanged = true;
    }
    if (FitHeight && (smaller || size.y < target.y)) {
        own->setSizeWithCurrentAnchors(1, target.y);
        heightChanged = true;
    }
    if (!applyPositon) return;
    eng::Vec3 p = own->position(), to = followed.position();
    if (widthChanged) p.x = to.x;
    if (heightChanged) p.y = to.y;
    if (widthChanged || heightChanged) own->setPosition(p);
}

}  // namespace game
