/*
 * Creates a laser beam and aims it anew at every step of a short tween. ApplySkill() builds the
 * object and a Beam state, and the tween on that object calls step() until its end removes the
 * beam. Each step walks the line of fire again, so the beam follows both fighters, while `burnt`
 * remembers who was struck and limits the beam to one blow.
 */
#include "game/combat/skills/IronmanSkillController.hpp"

#include <memory>

#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/skills/LazerController.hpp"
#include "game/combat/skills/LineOfFire.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

namespace {
/// Where a fresh beam's ends wait, out of sight, until its first step lays them.
constexpr eng::Vec2 kParked{0, 1000};
}  // namespace

void IronmanSkillController::ApplySkill() {
    const eng::GameObject* tmpl = LazerTemplate.get();
    StickmanArcherCharacter* rival = liveRival();
    if (!rival || !tmpl) return;
    eng::GameObject& object = eng::instantiate(*tmpl, nullptr);
    auto* laser = object.get<LazerController>();
    if (!laser) {
        eng::destroy(object);
        return;
    }
    for (const eng::Ref<eng::Transform>& end : {laser->LazerStart, laser->LazerEnd})
        if (end) end->setPosition(kParked);
    object.setActive(true);
    // The tween's callback shares ownership of this state, which keeps `burnt` from step to step
    // after this method has returned.
    auto beam = std::make_shared<Beam>(Beam{*this, *laser, *rival, nullptr});
    TweenAction& tween = TweenAction::addTweenAction(
        object, [beam](float) { beam->step(); }, {0, 1}, kBeamSeconds);
    eng::Ref<eng::GameObject> beamObject(object);
    tween.onFinish = [beamObject] { eng::destroy(beamObject.get()); };
    // Lays the beam at once instead of leaving its ends parked until the tween's first value; this
    // step may already burn.
    beam->step();
}

void IronmanSkillController::Beam::step() {
    IronmanSkillController* self = skill.get();
    LazerController* beam = laser.get();
    StickmanArcherCharacter* shooter = self ? self->character() : nullptr;
    StickmanArcherCharacter* aimed = rival.get();
    if (!beam) return;
    if (!shooter || !aimed) {
        eng::destroy(beam->gameObject());
        return;
    }
    eng::Vec2 from = self->source();
    LineOfFire line = LineOfFire::walk(*shooter, from, *aimed);
    // A clear line also names the rival as its target, but only a body actually met is burnt.
    if (line.end == LineOfFire::End::character) {
        StickmanArcherCharacter* met = line.target.get();
        // If three steps meet fighters A, A and B, the first burns A, the second only redraws the
        // beam, and the third removes it with B unhurt.
        if (!burnt) {
            burnt = line.target;
            if (met) self->hit(*met, self->damage, self->Force);
        } else if (burnt.get() != met) {
            // Someone stepped into the beam: it is gone (its tween with it).
            eng::destroy(beam->gameObject());
            return;
        }
    }
    if (eng::Transform* start = beam->LazerStart.get()) start->setPosition(from);
    if (eng::Transform* end = beam->LazerEnd.get()) end->setPosition(line.point);
    // Must follow both moves, because it reads the positions of the two ends.
    beam->UpdateLine();
}

}  // namespace game
