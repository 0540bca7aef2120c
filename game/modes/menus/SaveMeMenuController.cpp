#include "game/modes/menus/SaveMeMenuController.hpp"

#include <chrono>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/combat/body/ChangeExclude.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

SaveMeMenuController::SaveMeMenuController() {
    static const bool registered = [] {
        eng::Handlers::add("buyByCoin", &SaveMeMenuController::buyByCoin);
        eng::Handlers::add("buyByAds", &SaveMeMenuController::buyByAds);
        eng::Handlers::add("closeMenu", &SaveMeMenuController::closeMenu);
        return true;
    }();
    (void)registered;
}

eng::GameObject* SaveMeMenuController::videoButton() const { return gameObject().find("Panel/VideoButton"); }

void SaveMeMenuController::startUI() {
    gameObject().setActive(true);
    stopAllRoutines();
    ++opening_;
    if (check_) check_->cancel();
    check_.reset();

    if (eng::GameObject* time = gameObject().find("Panel/Time/Value")) {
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

    if (eng::GameObject* button = videoButton()) {
        button->setActive(false);
        if (!connectionCheckUrl.empty()) {
            eng::net::RequestOptions options;
            options.connectTimeout = std::chrono::seconds(5);
            options.totalTimeout = std::chrono::seconds(5);
            check_ = eng::net::get(connectionCheckUrl, options);
        }
    }
}

void SaveMeMenuController::update() {
    if (!check_ || !check_->done()) return;
    if (check_->ok())
        if (eng::GameObject* button = videoButton()) button->setActive(true);
    check_.reset();
}

void SaveMeMenuController::armCountdown() {
    if (!counter_) return;
    counter_->duration = kChoiceSeconds;
    counter_->onCountFinish = {};
    eng::Ref<SaveMeMenuController> self(this);
    counter_->onCountFinish.addListener(*this, [self] {
        if (self) self->closeMenu();
    });
    counter_->stop = false;
    counter_->resetTime(0);
}

void SaveMeMenuController::buyByCoin() {
    if (answered_) return;
    if (GamePref::getCoin() < coinCost_) {
        notEnoughCoin();
        return;
    }
    // A payment the store refused buys nothing: the offer stays open.
    if (!GamePref::addCoin(-coinCost_)) return;
    buyComplete();
    updateCoinUI();
}

void SaveMeMenuController::buyByAds() {
    if (answered_) return;
    if (counter_) {
        counter_->stop = true;
        counter_->onCountFinish = {};
    }
    eng::Ref<SaveMeMenuController> self(this);
    int opening = opening_;
    GlobalFunction::saveMeRequest(
        [self, opening] {
            if (self && self->opening_ == opening && !self->answered_) self->buyComplete();
        },
        [self, opening] {
            // The player gets the full time again to choose.
            if (self && self->opening_ == opening && !self->answered_) self->armCountdown();
        });
}

void SaveMeMenuController::buyComplete() {
    answered_ = true;
    buyCompleted_ = true;
    if (anim_) anim_->setBool("show", false);
    if (counter_) {
        counter_->stop = true;
        counter_->onCountFinish = {};
    }
    if (gameObject().activeInHierarchy()) {
        eng::Ref<eng::GameObject> object(gameObject());
        startRoutine(UniGOFunc::delayRoutine(
            [object] {
                if (object) object->setActive(false);
            },
            kHideDelay));
    } else {
        gameObject().setActive(false);
    }
    onBuyComplete.raise();
    raycastTarget(false);
}

void SaveMeMenuController::closeMenu() {
    if (answered_ || buyCompleted_) return;
    answered_ = true;
    gameObject().setActive(false);
    if (counter_) {
        counter_->onCountFinish = {};
        counter_->stop = true;
    }
    onClose.raise();
    raycastTarget(false);
}

void SaveMeMenuController::raycastTarget(bool isEnable) {
    for (eng::Graphic* g : gameObject().descendants<eng::Graphic>(true))
        if (!g->gameObject().get<ChangeExclude>()) g->setRaycastTarget(isEnable);
}

void SaveMeMenuController::updateCoinUI() {
    for (CoinViewController* c : eng::findAll<CoinViewController>()) c->updateUI(0, 0.6f);
}

void SaveMeMenuController::notEnoughCoin() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin_)) shop->show(ShopCoinController::coinsTab);
}

}  // namespace game
