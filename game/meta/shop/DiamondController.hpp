#pragma once
// A diamond counter: shows the diamond balance and opens the shop from its shortcut buttons.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class DiamondController : public eng::Cloneable<DiamondController> {
public:
    /// The text the balance is written into.
    eng::Ref<eng::Text> text;
    /// The shop window this counter opened, once created.
    eng::Ref<ShopCoinController> shopCoin;

    DiamondController();
    void onEnable() override;
    /// Shows the stored diamond balance.
    void updateUI(float delay, float duration);
    /// updateUI on every diamond counter.
    static void UpdateUIAll(float delay, float duration);
    /// Shakes the counter for half a second of real time: diamonds were too few.
    void NotEnoughDiamond();
    /// NotEnoughDiamond on every diamond counter.
    static void NotEnoughDiamondAll();
    /// Handler "showShopCoin": the shop on its coins tab.
    void showShopCoin();
    /// Handler "showWeapons": the shop on its weapons tab.
    void showWeapons();
};

}  // namespace game
