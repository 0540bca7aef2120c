/*
 * Reads the coin balance afresh from GamePref on each refresh and writes it into the text with
 * thousands commas. A counter refreshes itself when enabled, and UpdateUIAll passes the refresh on
 * to the counters findAll returns. The shop buttons share openShop, which reuses the window kept
 * in shopCoin.
 */
#include "game/meta/shop/CoinViewController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

CoinViewController::CoinViewController() {
    static const bool registered = [] {
        eng::Handlers::add("showShopCoin", &CoinViewController::showShopCoin);
        eng::Handlers::add("showWeapons", &CoinViewController::showWeapons);
        eng::Handlers::add("showArmor", &CoinViewController::showArmor);
        return true;
    }();
    (void)registered;
}

void CoinViewController::onEnable() { updateUI(0, 0); }

void CoinViewController::applyView(std::int64_t coin) {
    if (text) text->setText(CoinToString(coin));
}

void CoinViewController::updateUI(float, float) { applyView(GamePref::getCoin()); }

void CoinViewController::UpdateUIAll(float, float duration) {
    for (CoinViewController* c : eng::findAll<CoinViewController>()) c->updateUI(0, duration);
}

std::string CoinViewController::CoinToString(std::int64_t value) {
    std::string digits = std::to_string(value);
    // Returning here also keeps negative values out of the grouping loop, so digits holds no minus
    // sign there.
    if (value <= 9999) return digits;
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets them at i =
        // 1 and 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

void CoinViewController::showShopCoin() { openShop(ShopCoinController::coinsTab); }
void CoinViewController::showWeapons() { openShop(ShopCoinController::weaponsTab); }
void CoinViewController::showArmor() { openShop(ShopCoinController::charactersTab); }

void CoinViewController::openShop(int tab) {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin)) shop->show(tab);
}

}  // namespace game
