/*
 * Fires a shot effect along the line of fire and delays the blow by the effect's own flight time.
 * The outcome is settled when the skill is applied: the line is walked once, and the fighter it
 * found is the one struck later, wherever the bullet's path has moved since.
 */
#include "game/combat/skills/CowboySkillController.hpp"

#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/skills/AnimateShotController.hpp"
#include "game/combat/skills/LineOfFire.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

void CowboySkillController::ApplySkill() {
    StickmanArcherCharacter* rival = liveRival();
    StickmanArcherCharacter* shooter = character();
    const eng::GameObject* tmpl = ShotTemplate.get();
    // Checked before anything is created, so a skill that can't fire leaves no effect behind.
    if (!rival || !shooter || !tmpl) return;
    eng::GameObject& effect = eng::instantiate(*tmpl, nullptr);
    auto* shot = effect.get<AnimateShotController>();
    if (!shot) {
        eng::destroy(effect);
        return;
    }
    eng::Vec2 from = source();
    if (eng::Transform* muzzle = shot->MuzzleParticle.get()) muzzle->setPosition(from);
    // The aim for a clear line, which has no collider; a collider that was met replaces it below.
    shot->Destination = rival->transform();
    shot->DestinationLocalPosition =
        eng::Vec3(rival->rectTransform() ? rival->rectTransform()->rect().center() : eng::Vec2{}, 0);

    LineOfFire line = LineOfFire::walk(*shooter, from, *rival);
    if (eng::Collider2D* met = line.collider.get()) {
        shot->Destination = met->transform();
        // Kept in the collider's own space, so the impact stays on the struck spot as the collider
        // moves.
        shot->DestinationLocalPosition = eng::Vec3(met->transform().inverseTransformPoint(line.point), 0);
    }
    if (line.end == LineOfFire::End::obstacle) return;
    // The blow lands with the bullet; a target gone by then takes nothing.
    eng::Ref<CowboySkillController> self(*this);
    eng::Ref<StickmanArcherCharacter> target = line.target;
    shot->startRoutine(UniGOFunc::delayRoutine(
        [self, target] {
            if (self && target) self->hit(*target, self->damage, self->Force);
        },
        shot->duration));
}

}  // namespace game
