/*
 * Traces an attack from its source to the rival's centre and reports where it ends. walk() starts
 * from the clear result, with the rival as target, and returns early at the first hit that stops
 * the line. Walking is not a pure query: it sets off bombs and hands pick-ups to the shooter, so
 * each call can change the scene.
 */
#include "game/combat/skills/LineOfFire.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/projectile/BoomController.hpp"

namespace game {

// A fighter without a rect is measured at its transform's position.
eng::Vec2 LineOfFire::centreOf(const StickmanArcherCharacter& fighter) {
    const eng::RectTransform* rect = fighter.rectTransform();
    return rect ? rect->transformPoint(rect->rect().center()) : fighter.transform().position().xy();
}

LineOfFire LineOfFire::walk(StickmanArcherCharacter& shooter, eng::Vec2 source,
                            StickmanArcherCharacter& rival) {
    LineOfFire line;
    line.target = rival;
    line.point = centreOf(rival);
    eng::Vec2 along = line.point - source;
    float length = along.length();
    // A source right on the centre has no direction, and the division below would be by zero.
    if (!(length > 0)) return line;
    for (const eng::RaycastHit2D& hit : eng::Physics2D::raycastAll(source, along / length, length)) {
        eng::Collider2D* collider = hit.collider;
        if (!collider || hit.layer == kPassedLayer) continue;
        // Ancestors are searched too, so a collider on a limb still counts as its fighter.
        StickmanArcherCharacter* owner = collider->gameObject().selfOrAncestors<StickmanArcherCharacter>();
        if (owner == &shooter) continue;
        if (owner) {
            line = {End::character, *owner, *collider, hit.point};
            return line;
        }
        if (BoomController* bomb = collider->gameObject().selfOrAncestors<BoomController>()) {
            bomb->OnBoomCollision(nullptr, nullptr);
            continue;
        }
        // True means the shooter took the thing and the line goes on; otherwise it is an obstacle.
        if (shooter._OnArrowTriggerEnter(nullptr, *collider)) continue;
        line = {End::obstacle, nullptr, *collider, hit.point};
        return line;
    }
    return line;
}

}  // namespace game
