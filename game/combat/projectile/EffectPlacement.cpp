/*
 * Puts effects under their nearest ancestor canvas, either by moving the object itself or by
 * placing an active copy there.
 */
#include "game/combat/projectile/EffectPlacement.hpp"

#include "engine/core/Objects.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {

void EffectPlacement::moveUnderCanvas(eng::GameObject& object) {
    if (eng::Canvas* canvas = object.inAncestors<eng::Canvas>())
        object.setParent(&canvas->gameObject(), true);
}

eng::GameObject* EffectPlacement::playCopy(const eng::GameObject& effect) {
    eng::Canvas* canvas = effect.inAncestors<eng::Canvas>();
    if (!canvas) return nullptr;
    const eng::Transform& t = effect.transform();
    eng::GameObject& copy = eng::instantiate(effect, &canvas->gameObject(), t.position().xy(), t.angle());
    eng::Vec2 scale = t.lossyScale(), canvasScale = canvas->transform().lossyScale();
    // Dividing by the canvas scale keeps the world size: 3 under a canvas scaled 2 becomes 1.5,
    // and 1.5 × 2 = 3.
    copy.transform().setLocalScale({scale.x / canvasScale.x, scale.y / canvasScale.y});
    copy.setActive(true);
    return &copy;
}

}  // namespace game
