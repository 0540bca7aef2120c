/*
 * Sells the weapon just tried, asking TrialSceneController for its index each time it is needed.
 * buy() charges inside a store transaction and moves on to the match only when the weapon was
 * owned before or the commit succeeded; a shortage of coins, an inactive transaction or a failed
 * commit keeps the player on this screen. The buttons reach buy() and close() by the names the
 * constructor registers once.
 */
#include "game/meta/offers/TrialGameCompleteController.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"

namespace game {

TrialGameCompleteController::TrialGameCompleteController() {
    static const bool registered = [] {
        eng::Handlers::add("buy", &TrialGameCompleteController::buy);
        eng::Handlers::add("close", &TrialGameCompleteController::close);
        return true;
    }();
    (void)registered;
}

const WeaponPref::WeaponProperty& TrialGameCompleteController::weapon() {
    return WeaponPref::weapons()[static_cast<std::size_t>(TrialSceneController::trialWeapon())];
}

void TrialGameCompleteController::start() {
    if (price) price->setText(std::to_string(weapon().price));
}

void TrialGameCompleteController::show() {
    gameObject().setActive(true);
}

void TrialGameCompleteController::buy() {
    const WeaponPref::WeaponProperty& w = weapon();
    if (!w.isTakeOwn()) {
        if (GamePref::getCoin() < w.price) {
            CoinViewController::NotEnoughCoinAll();
            return;
        }
        // Bought and made active in one commit: a crash never leaves the coins paid for a weapon the
        // player does not fight with.
        eng::PreferenceStore::Transaction purchase(eng::store());
        // Leaving here or at the failed commit also skips the coin counters and the scene change,
        // so neither announces a purchase that was not stored.
        if (!purchase.active()) return;
        w.buy(false);
        w.setActive();
        if (!purchase.commit()) return;
        CoinViewController::UpdateUIAll(0, 0.6f);
    }
    GameSceneManager::playingScene();
}

void TrialGameCompleteController::close() {
    // The static flags outlive this scene, so they are set before startMenu() replaces it.
    StartSceneController::showShopWeapon = true;
    StartSceneController::showShopArmor = false;
    GameSceneManager::startMenu();
}

}  // namespace game
