/*
 * Shows the saved coin balance and opens the shop at a chosen tab. Each refresh reads the balance
 * from the store again, so no copy is kept here that could go stale. The shake and the refresh
 * share `shakeBase_` and `shaking_`: whichever comes next first puts a shaking counter back in
 * place.
 */
#include "game/meta/shop/CoinViewController.hpp"

#include <cctype>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/foundation/language/Parse.hpp"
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

void CoinViewController::awake() {
    updateUI(0, 0);
}
void CoinViewController::onEnable() {
    updateUI(0, 0);
}

eng::Text* CoinViewController::display() {
    // Searched once, then kept; without any text the result is null and callers write nothing.
    if (!text) {
        auto texts = gameObject().selfOrDescendants<eng::Text>(true);
        if (!texts.empty()) text = eng::Ref<eng::Text>(texts.front());
    }
    return text.get();
}

void CoinViewController::applyView(std::int64_t coin) {
    if (eng::Text* t = display()) t->setText(CoinToString(coin));
}

void CoinViewController::updateUI(float, float) {
    stopShake();
    applyView(GamePref::getCoin());
}

void CoinViewController::UpdateUIAll(float, float duration) {
    for (CoinViewController* c : eng::findAll<CoinViewController>()) c->updateUI(0, duration);
}

void CoinViewController::shake() {
    // A shake cut short would leave the counter where it was thrown: back in place first, so that
    // overlapping shakes all end at the same spot.
    stopShake();
    // Read only after stopShake, or a thrown position would become the new base.
    shakeBase_ = transform().localPosition();
    shaking_ = true;
    eng::Ref<CoinViewController> self(this);
    action = eng::Tweens::shake(gameObject(), shakeSeconds, shakeStrength).realTime().onComplete([self] {
        // The Ref guards against a counter destroyed before its shake ends.
        if (self) self->shaking_ = false;
    });
}

void CoinViewController::stopShake() {
    if (!shaking_) return;
    // The tween is killed before the position is restored, so it can't move the counter again
    // afterwards.
    action.kill();
    transform().setLocalPosition(shakeBase_);
    shaking_ = false;
}

std::string CoinViewController::CoinToString(std::int64_t value) {
    // 9999 stays "9999", while 10000 becomes "10,000" where the locale groups with commas.
    if (value <= 9999) return std::to_string(value);
    return eng::TextFormat::composite("{0:N0}", {value});
}

std::int64_t CoinViewController::StringToCoin(std::string_view str) {
    std::string kept;
    // Dropping the separators turns "12,345" into "12345" for the parser. The cast matters because
    // isalnum is undefined for negative char values.
    for (char c : str)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-') kept += c;
    return Parse::parseLong(kept);
}

void CoinViewController::showShopCoin() {
    openShop(ShopCoinController::coinsTab);
}
void CoinViewController::showWeapons() {
    openShop(ShopCoinController::weaponsTab);
}
void CoinViewController::showArmor() {
    openShop(ShopCoinController::charactersTab);
}

void CoinViewController::openShop(int tab) {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin)) shop->show(tab);
}

}  // namespace game
