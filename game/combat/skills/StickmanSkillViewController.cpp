/*
 * Drives a fill image from 0 to 1 with a tween as long as the archer's SkillLoadingTime, and
 * restarts it each time that archer raises OnApplySkill. SetArcher moves the indicator to a
 * fighter: it drops the old listeners, starts the fill and subscribes anew. Listeners and tween
 * callback hold Refs and test them, since either side can disappear first.
 */
#include "game/combat/skills/StickmanSkillViewController.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

void StickmanSkillViewController::awake() {
    group_ = gameObject().get<eng::CanvasGroup>();
}

void StickmanSkillViewController::start() {
    StickmanArcherCharacter* fighter = Archer.get();
    // No fighter yet (the player is made after the screen): its skin announces it when it comes.
    if (!fighter) {
        show(false);
        SetView(0);
        return;
    }
    if (hasSkill(*fighter))
        SetArcher(Archer);
    else
        eng::destroy(gameObject());
}

bool StickmanSkillViewController::hasSkill(const StickmanArcherCharacter& fighter) {
    const StickmanArcherController* archer = fighter.archer();
    if (!archer) return false;
    const eng::Animation* anim = archer->anim();
    // Either form of skill counts: a skill body named by the archer, or an animation that has its
    // skill state.
    return !archer->SkillStickmanTemplate.empty() || (anim && anim->has(archer->skillState));
}

void StickmanSkillViewController::SetArcher(eng::Ref<StickmanArcherCharacter> archer) {
    // Detaching first matters even for the same fighter: with two listeners left on it, one skill
    // use would call ReCount twice.
    detach();
    Archer = archer;
    show(Archer.get() != nullptr);
    ReCount();
    StickmanArcherCharacter* fighter = Archer.get();
    StickmanArcherController* controller = fighter ? fighter->archer() : nullptr;
    if (!controller) return;
    eng::Ref<StickmanSkillViewController> self(*this);
    applyListener_ = controller->OnApplySkill.addListener(*this, [self] {
        if (self) self->ReCount();
    });
    // The fill may already be full when the fighter dies: it empties then all the same.
    dieListener_ = fighter->onDie.addListener(*this, [self] {
        if (self) self->destroy();
    });
    listenedTo_ = archer;
}

void StickmanSkillViewController::ReCount() {
    // The old tween must go first, or two of them would write different amounts to the same image.
    eng::destroy(tween_.get());
    tween_ = nullptr;
    StickmanArcherCharacter* fighter = Archer.get();
    StickmanArcherController* controller = fighter ? fighter->archer() : nullptr;
    if (!controller) return;
    eng::Ref<StickmanSkillViewController> self(*this);
    eng::Ref<StickmanArcherController> archer(*controller);
    tween_ = TweenAction::addTweenAction(
        gameObject(),
        [self, archer](float value) {
            if (!self) return;
            self->SetView(value);
            // Tested on every step and after SetView, so the 0 written by destroy() is the amount
            // that stays.
            if (!archer || !archer->alive()) self->destroy();
        },
        {0, 1}, controller->SkillLoadingTime);
}

void StickmanSkillViewController::SetView(float normalized) {
    if (eng::Image* fill = TopImage.get()) fill->setFillAmount(normalized);
}

void StickmanSkillViewController::destroy() {
    SetView(0);
    detach();
    eng::destroy(tween_.get());
    tween_ = nullptr;
}

void StickmanSkillViewController::detach() {
    // The tokens belong to the fighter subscribed to, which can differ from the public Archer
    // field, so removal goes through listenedTo_. A fighter already gone leaves nothing to remove.
    if (StickmanArcherCharacter* fighter = listenedTo_.get()) {
        fighter->onDie.removeListener(dieListener_);
        if (StickmanArcherController* controller = fighter->archer())
            controller->OnApplySkill.removeListener(applyListener_);
    }
    listenedTo_ = nullptr;
}

void StickmanSkillViewController::show(bool shown) {
    if (eng::CanvasGroup* group = group_.get()) group->setAlpha(shown ? 1 : 0);
}

}  // namespace game
