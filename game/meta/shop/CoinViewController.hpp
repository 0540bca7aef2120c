#pragma once
// A coin counter: shows the coin balance and opens the shop from its shortcut buttons.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class CoinViewController : public eng::Cloneable<CoinViewController> {
public:
    /// The text the balance is written into.
    eng::Ref<eng::Text> text;
    /// The shop window this counter opened, once created.
    eng::Ref<ShopCoinController> shopCoin;

    CoinViewController();
    void onEnable() override;
    /// Writes a balance into the text.
    void applyView(std::int64_t coin);
    /// Shows the stored balance at once (the arguments are kept for callers' timing).
    void updateUI(float delay, float duration);
    /// updateUI on every coin counter.
    static void UpdateUIAll(float delay, float duration);
    /// Plain digits up to 9999, digit groups of three with commas from 10000 on.
    static std::string CoinToString(std::int64_t value);
    /// Handler "showShopCoin": the shop on its coins tab.
    void showShopCoin();
    /// Handler "showWeapons": the shop on its weapons tab.
    void showWeapons();
    /// Handler "showArmor": the shop on its characters tab.
    void showArmor();

private:
    void openShop(int tab);
};

}  // namespace game
