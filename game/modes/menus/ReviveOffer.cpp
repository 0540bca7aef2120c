/*
 * Runs one revive offer from opening to answer. startUI() resets the state and arms the countdown;
 * buyByAds() halts it while the video is asked for, and the video's result leads to buyComplete()
 * or a new countdown. closeMenu() serves both the button and the countdown's end. answered_ lets
 * only the first outcome through, and opening_ ties a video's callbacks to the opening that asked.
 */
#include "game/modes/menus/ReviveOffer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/combat/body/ChangeExclude.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

ReviveOffer::ReviveOffer() {
    static const bool registered = [] {
        eng::Handlers::add("buyByAds", &ReviveOffer::buyByAds);
        eng::Handlers::add("closeMenu", &ReviveOffer::closeMenu);
        return true;
    }();
    (void)registered;
}

void ReviveOffer::startUI() {
    gameObject().setActive(true);
    // A hide still pending from an earlier grant would otherwise switch off this new opening.
    stopAllRoutines();
    ++opening_;

    if (eng::GameObject* time = gameObject().find("Panel/Time/Value")) {
        // Counters left on the text are removed first, so that a single one writes the time.
        time->destroyAll<CountdownController>();
        counter_ = time->add<CountdownController>();
    } else {
        eng::log::error("revive offer: no time text Panel/Time/Value");
        counter_ = nullptr;
    }
    armCountdown();

    if (!anim_) anim_ = gameObject().get<eng::Animator>();
    if (anim_) anim_->setBool("show", true);
    buyCompleted_ = false;
    answered_ = false;
    raycastTarget(true);
}

void ReviveOffer::armCountdown() {
    if (!counter_) return;
    counter_->duration = kChoiceSeconds;
    // Listeners are dropped before adding one, so arming again after an unwatched video does not
    // stack calls to closeMenu().
    counter_->onCountFinish = {};
    eng::Ref<ReviveOffer> self(this);
    counter_->onCountFinish.addListener(*this, [self] {
        if (self) self->closeMenu();
    });
    counter_->stop = false;
    counter_->resetTime(0);
}

void ReviveOffer::buyByAds() {
    if (answered_) return;
    if (counter_) {
        // Halted and disconnected, so the offer cannot time out while the video is on.
        counter_->stop = true;
        counter_->onCountFinish = {};
    }
    eng::Ref<ReviveOffer> self(this);
    int opening = opening_;
    GlobalFunction::saveMeRequest(
        [self, opening] {
            // Three things may have changed by the time the video answers: the offer is gone, it
            // was opened again, or it was already answered. For example, a callback from opening 1
            // does nothing once opening_ is 2.
            if (self && self->opening_ == opening && !self->answered_) self->buyComplete();
        },
        [self, opening] {
            // The player gets the full time again to choose.
            if (self && self->opening_ == opening && !self->answered_) self->armCountdown();
        });
}

void ReviveOffer::buyComplete() {
    answered_ = true;
    buyCompleted_ = true;
    if (anim_) anim_->setBool("show", false);
    if (counter_) {
        counter_->stop = true;
        counter_->onCountFinish = {};
    }
    // The delayed hide needs an active object to run on and leaves time for the animation; an
    // offer that is already out of sight is switched off directly.
    if (gameObject().activeInHierarchy()) {
        eng::Ref<eng::GameObject> object(gameObject());
        startRoutine(UniGOFunc::delayRoutine(
            [object] {
                if (object) object->setActive(false);
            },
            hideDelay()));
    } else {
        gameObject().setActive(false);
    }
    onBuyComplete.raise();
    raycastTarget(false);
}

void ReviveOffer::closeMenu() {
    if (answered_ || buyCompleted_) return;
    // Set before onClose is raised, so a listener that calls back into the offer finds it
    // answered.
    answered_ = true;
    gameObject().setActive(false);
    if (counter_) {
        counter_->onCountFinish = {};
        counter_->stop = true;
    }
    onClose.raise();
    raycastTarget(false);
}

void ReviveOffer::raycastTarget(bool isEnable) {
    // Inactive descendants are included, so parts that appear later follow the same setting.
    for (eng::Graphic* g : gameObject().descendants<eng::Graphic>(true))
        if (!g->gameObject().get<ChangeExclude>()) g->setRaycastTarget(isEnable);
}

void ReviveOffer::updateCoinUI() {
    for (CoinViewController* c : eng::findAll<CoinViewController>()) c->updateUI(0, 0.6f);
}

}  // namespace game
