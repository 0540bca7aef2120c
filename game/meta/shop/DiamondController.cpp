/*
 * Shows the diamond balance as plain digits, read from GamePref when the counter is enabled or
 * updateUI is called. Its buttons open the shop window kept in shopCoin, creating it at need, and
 * pick the tab.
 */
#include "game/meta/shop/DiamondController.hpp"

#include <string>

#include "engine/core/Handlers.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

DiamondController::DiamondController() {
    // A function-local static runs the registration once, however many counters are built.
    static const bool registered = [] {
        eng::Handlers::add("showShopCoin", &DiamondController::showShopCoin);
        eng::Handlers::add("showWeapons", &DiamondController::showWeapons);
        return true;
    }();
    (void)registered;
}

void DiamondController::onEnable() { updateUI(0, 0); }

void DiamondController::updateUI(float, float) {
    if (text) text->setText(std::to_string(GamePref::getDiamond()));
}

void DiamondController::showShopCoin() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin)) shop->show(ShopCoinController::coinsTab);
}

void DiamondController::showWeapons() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin))
        shop->show(ShopCoinController::weaponsTab);
}

}  // namespace game
