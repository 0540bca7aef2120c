/*
 * Throws a silk thread along the line of fire and wraps the fighter it reaches in a web.
 * ApplySkill() aims the thread and hooks catchFighter() to its arrival. catchFighter() freezes the
 * fighter and starts a tween on the web, whose end lets the fighter go. The thread, skill, fighter
 * and web can each vanish in between, so the callbacks hold references and test the fighter and
 * skill before using them.
 */
#include "game/combat/skills/SpidermanSkillController.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/skills/LineOfFire.hpp"
#include "game/combat/skills/SpiderSilkController.hpp"
#include "game/foundation/scenes/SoundController.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

void SpidermanSkillController::ApplySkill() {
    StickmanArcherCharacter* rival = liveRival();
    StickmanArcherCharacter* shooter = character();
    const eng::GameObject* tmpl = SpiderSilkTemplate.get();
    if (!rival || !shooter || !tmpl) return;
    eng::GameObject& object = eng::instantiate(*tmpl, nullptr);
    auto* silk = object.get<SpiderSilkController>();
    if (!silk) {
        eng::destroy(object);
        return;
    }
    eng::Vec2 from = source();
    // The thread's picture hangs from the object's own place: where it leaves.
    object.transform().setPosition(from);
    silk->StartPosition = eng::Vec3(from, 0);
    // The rival's centre is the default; a collider met on the way takes its place below.
    silk->Destination = rival->transform();
    silk->DestinationLocalPosition =
        eng::Vec3(rival->rectTransform() ? rival->rectTransform()->rect().center() : eng::Vec2{}, 0);

    LineOfFire line = LineOfFire::walk(*shooter, from, *rival);
    if (eng::Collider2D* met = line.collider.get()) {
        silk->Destination = met->transform();
        silk->DestinationLocalPosition = eng::Vec3(met->transform().inverseTransformPoint(line.point), 0);
    }
    eng::Ref<eng::GameObject> thread(object);
    eng::Ref<SpidermanSkillController> self(*this);
    // An obstacle leaves no one to catch, yet the thread still flies to it and is cleared away on
    // arrival. A clear line keeps the rival as target.
    eng::Ref<StickmanArcherCharacter> target = line.end == LineOfFire::End::obstacle ? nullptr : line.target;
    silk->OnFinish.addListener(object, [thread, self, target] {
        eng::destroy(thread.get(), kSilkAfterSeconds);
        if (self && target) self->catchFighter(*target);
    });
}

void SpidermanSkillController::catchFighter(StickmanArcherCharacter& target) {
    StickmanArcherController* archer = target.archer();
    const eng::GameObject* tmpl = SpiderWebTemplate.get();
    // A fighter that died while the thread flew is left alone.
    if (!archer || !archer->alive() || !tmpl) return;
    // The web is created under the fighter, so it belongs to that fighter's object.
    eng::GameObject& web = eng::instantiate(*tmpl, &target.gameObject());
    // Paired with the release in onFinish; the returns above come before it, so a fighter is not
    // frozen without a web to free it.
    target.setFreeze(true);
    if (eng::AudioSource* shared = SoundController::i().AudioSource.get(); shared && WebSoundClip)
        shared->playOneShot(WebSoundClip);
    eng::Ref<StickmanArcherCharacter> held(target);
    eng::Ref<StickmanArcherController> heldArcher(*archer);
    eng::Ref<eng::GameObject> webRef(web);
    // The tween sits on the web itself, so removing the web early also drops the release, and a
    // dead fighter stays frozen as it fell.
    TweenAction& hold = TweenAction::addTweenAction(
        web,
        [heldArcher, webRef](float) {
            // A fighter that dies in the web keeps its corpse as it fell: the web just goes.
            if (!heldArcher || !heldArcher->alive()) eng::destroy(webRef.get());
        },
        {0, 1}, kWebSeconds);
    hold.onFinish = [held, webRef] {
        // The fighter may have been removed during the hold, so it is tested before the release.
        if (held) held->setFreeze(false);
        eng::destroy(webRef.get());
    };
}

}  // namespace game
