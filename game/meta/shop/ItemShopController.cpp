/*
 * Sells four kinds of item for coins. Each buy handler passes its own item and cost to buy(),
 * which checks the balance, then adds the item and takes the coins inside one store transaction.
 * After a successful commit updateCoinUI() redraws the stocks, the item panels and the coin
 * counters. Stocks are read back from the preferences at each redraw, so this object keeps no copy
 * of them.
 */
#include "game/meta/shop/ItemShopController.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

namespace {

constexpr int itemPrice = 50;

void addStock(ItemShopController::Item item, int n) {
    switch (item) {
        case ItemShopController::Health:
            ItemPref::addHealthItem(n);
            break;
        case ItemShopController::Shield:
            ItemPref::addShieldItem(n);
            break;
        case ItemShopController::Freeze:
            ItemPref::addFreezeItem(n);
            break;
        case ItemShopController::SuperArrow:
            ItemPref::addSuperDamageItem(n);
            break;
    }
}

int stock(ItemShopController::Item item) {
    switch (item) {
        case ItemShopController::Health:
            return ItemPref::getHealthItem();
        case ItemShopController::Shield:
            return ItemPref::getShieldItem();
        case ItemShopController::Freeze:
            return ItemPref::getFreezeItem();
        case ItemShopController::SuperArrow:
            return ItemPref::getSuperDamageItem();
    }
    // Reached only by a value outside the four items, which then reads as no stock.
    return 0;
}

}  // namespace

ItemShopController::ItemShopController()
    : shieldCost(itemPrice), healthCost(itemPrice), freezeCost(itemPrice), superArrowCost(itemPrice) {
    // The initialiser of a static local runs once, so the first instance registers the names and
    // later ones skip it.
    static const bool registered = [] {
        eng::Handlers::add("buyHealth", &ItemShopController::buyHealth);
        eng::Handlers::add("buyShield", &ItemShopController::buyShield);
        eng::Handlers::add("buyFreeze", &ItemShopController::buyFreeze);
        eng::Handlers::add("buySA", &ItemShopController::buySA);
        return true;
    }();
    (void)registered;
}

void ItemShopController::onEnable() {
    showStocks();
}

void ItemShopController::buyHealth() {
    buy(Health, healthCost);
}
void ItemShopController::buyShield() {
    buy(Shield, shieldCost);
}
void ItemShopController::buyFreeze() {
    buy(Freeze, freezeCost);
}
void ItemShopController::buySA() {
    buy(SuperArrow, superArrowCost);
}

void ItemShopController::buy(Item item, int cost) {
    // A balance equal to the cost is enough: 50 coins at a cost of 50 leave 0, while 49 only shake
    // the counters.
    if (GamePref::getCoin() < cost) {
        notEnoughCoin();
        return;
    }
    {
        // The item and its price in one commit: a crash or a refused write never keeps one of them.
        eng::PreferenceStore::Transaction purchase(eng::store());
        if (!purchase.active()) return;
        addStock(item, 1);
        GamePref::addCoin(-cost);
        if (!purchase.commit()) return;
    }
    // Runs after the transaction's block has ended, so the redraw reads the stored result.
    updateCoinUI();
}

void ItemShopController::notEnoughCoin() {
    for (CoinViewController* c : eng::findAll<CoinViewController>()) c->shake();
}

void ItemShopController::updateCoinUI() {
    showStocks();
    ItemPanelController::UpdateUIAll();
    CoinViewController::UpdateUIAll(0, 0.6f);
}

void ItemShopController::showStocks() {
    // The loop index is both the text slot and the Item value, so the enum order must match
    // stockTexts: i = 2 writes the freeze stock, "x3" for three.
    for (int i = 0; i < 4; ++i)
        if (eng::Text* t = stockTexts[static_cast<std::size_t>(i)].get())
            t->setText(fmt::format("x{}", stock(static_cast<Item>(i))));
}

}  // namespace game
