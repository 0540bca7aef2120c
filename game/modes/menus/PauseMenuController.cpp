/*
 * Runs the pause menu by switching its own object on and off, with the stopping of time left to
 * the StopTimeRegister that awake() puts on that object. Show() and Continue() therefore touch no
 * clock themselves. Leaving or restarting goes through the ad call first and the scene change
 * second, and the three shop handlers share openShop(), differing only in the tab they pass.
 */
#include "game/modes/menus/PauseMenuController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/util/StopTimeRegister.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

PauseMenuController::PauseMenuController() {
    // A function-local static is initialised once, so further menus built or cloned later do not
    // register the handlers again.
    static const bool registered = [] {
        eng::Handlers::add("Show", &PauseMenuController::Show);
        eng::Handlers::add("Continue", &PauseMenuController::Continue);
        eng::Handlers::add("Home", &PauseMenuController::Home);
        eng::Handlers::add("ResetGame", &PauseMenuController::ResetGame);
        eng::Handlers::add("ShopWeapon", &PauseMenuController::ShopWeapon);
        eng::Handlers::add("ShopCoin", &PauseMenuController::ShopCoin);
        eng::Handlers::add("ShopItem", &PauseMenuController::ShopItem);
        return true;
    }();
    (void)registered;
}

void PauseMenuController::awake() {
    // On the menu's own object, the register holds time exactly while the menu is up, from the
    // moment it is first shown.
    if (!gameObject().get<StopTimeRegister>()) gameObject().add<StopTimeRegister>();
}

void PauseMenuController::Show() { gameObject().setActive(true); }
void PauseMenuController::Continue() { gameObject().setActive(false); }

void PauseMenuController::Home() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::startMenu();
}

void PauseMenuController::ResetGame() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::resetCurrentScene();
}

void PauseMenuController::ShopWeapon() { openShop(ShopCoinController::weaponsTab); }
void PauseMenuController::ShopCoin() { openShop(ShopCoinController::coinsTab); }
void PauseMenuController::ShopItem() { openShop(ShopCoinController::itemsTab); }

// The same shopCoin_ reference is handed over on every call, and the tab is chosen only when a
// window comes back.
void PauseMenuController::openShop(int tab) {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin_)) shop->show(tab);
}

}  // namespace game
