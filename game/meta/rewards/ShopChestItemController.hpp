#pragma once
// One chest of the shop: its picture, price and contents, and the button that buys it for diamonds
// and opens it at once.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/rewards/ShopChestList.hpp"

namespace game {

class ShopChestItemController : public eng::Cloneable<ShopChestItemController> {
public:
    /// The chest's row in the catalogue (set in the scene).
    int ChestID = 0;
    /// The closed chest's picture.
    eng::Ref<eng::Image> Image;
    /// The diamond price.
    eng::Ref<eng::Text> Price;
    /// The coins it holds.
    eng::Ref<eng::Text> RewardCoin;
    /// Its chance of a character.
    eng::Ref<eng::Text> RewardChampion;

    ShopChestItemController();
    /// Shows the chest's picture, price and contents.
    void onEnable() override;
    /// Handler "ButtonClick": buys the chest for its price and opens it; short of diamonds, the
    /// diamond counters shake.
    void ButtonClick();

    /// The row's chest; null (logged) for a row outside the catalogue.
    const ShopChestList::Chest* chest() const;
};

}  // namespace game
