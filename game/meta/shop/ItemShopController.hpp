#pragma once
// The shop's items tab: one health, shield, freeze or super arrow item for 50 coins each.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class ItemShopController : public eng::Cloneable<ItemShopController> {
public:
    /// The stocks on sale, in the order of `stockTexts`.
    enum Item { Health, Shield, Freeze, SuperArrow };

    /// Coins one of each item costs.
    const int shieldCost, healthCost, freezeCost, superArrowCost;
    /// Where each item's stock is shown, by `Item` (unset ones are skipped).
    std::array<eng::Ref<eng::Text>, 4> stockTexts;

    ItemShopController();
    /// Shows the stocks.
    void onEnable() override;
    /// Handlers "buyHealth", "buyShield", "buyFreeze", "buySA": one item for its cost, or the coin
    /// counters shake when the balance is short. The item and its price are stored together or not
    /// at all.
    void buyHealth();
    void buyShield();
    void buyFreeze();
    void buySA();
    /// Every coin counter shakes in place.
    void notEnoughCoin();
    /// Every coin counter, every in-match item panel and the stocks shown here show the stored values.
    void updateCoinUI();

private:
    void buy(Item item, int cost);
    void showStocks();
};

}  // namespace game
