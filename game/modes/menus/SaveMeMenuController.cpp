/*
 * Runs the coin-priced revive offer on top of ReviveOffer. Opening it hides the video button and
 * starts one HTTP request; update() polls that request and shows the button once it has succeeded.
 * A purchase checks the balance, deducts the price and only then completes the offer.
 */
#include "game/modes/menus/SaveMeMenuController.hpp"

#include <chrono>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

SaveMeMenuController::SaveMeMenuController() {
    static const bool registered = [] {
        eng::Handlers::add("buyByCoin", &SaveMeMenuController::buyByCoin);
        return true;
    }();
    (void)registered;
}

eng::GameObject* SaveMeMenuController::videoButton() const { return gameObject().find("Panel/VideoButton"); }

void SaveMeMenuController::startUI() {
    // A request left from an earlier opening is cancelled first, so its late answer cannot switch
    // on the button of this one.
    if (check_) check_->cancel();
    check_.reset();
    ReviveOffer::startUI();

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
    // Dropped after a failure as well, so each opening acts on one answer and a failed check
    // leaves the button off.
    check_.reset();
}

void SaveMeMenuController::buyByCoin() {
    if (answered()) return;
    if (GamePref::getCoin() < coinCost_) {
        notEnoughCoin();
        return;
    }
    // A payment the store refused buys nothing: the offer stays open.
    if (!GamePref::addCoin(-coinCost_)) return;
    buyComplete();
    updateCoinUI();
}

void SaveMeMenuController::notEnoughCoin() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin_)) shop->show(ShopCoinController::coinsTab);
}

}  // namespace game
