/*
 * Fills a shop row from the chest that ChestID points at and sells that chest. Both onEnable and
 * ButtonClick go through chest(), so a ChestID outside the catalogue leaves the row as it was and
 * makes the button do nothing. The numbers are read from the shared list at each enabling, so a
 * price list set meanwhile shows the next time the row is enabled.
 */
#include "game/meta/rewards/ShopChestItemController.hpp"

#include <fmt/format.h>

#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/meta/rewards/OpenChestPopupController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

ShopChestItemController::ShopChestItemController() {
    static const bool registered = [] {
        eng::Handlers::add("ButtonClick", &ShopChestItemController::ButtonClick);
        return true;
    }();
    (void)registered;
}

const ShopChestList::Chest* ShopChestItemController::chest() const {
    const auto& list = ShopChestList::chests();
    // The range is checked before the cast: with three chests, 0 to 2 pass, while -1 and 3 are
    // logged. The pointer stays valid because new prices are written over the rows in place.
    if (ChestID >= 0 && ChestID < static_cast<int>(list.size()))
        return &list[static_cast<std::size_t>(ChestID)];
    eng::log::error(fmt::format("chest row {} names no chest", ChestID));
    return nullptr;
}

void ShopChestItemController::onEnable() {
    const ShopChestList::Chest* c = chest();
    if (!c) return;
    if (Image) Image->setSprite(c->getImage());
    if (Price) Price->setText(std::to_string(c->price));
    if (RewardCoin)
        RewardCoin->setText(fmt::format("+{} {}", c->RewardCoin, GameLanguage::getText("ShopCoinItemName")));
    // The shortest form that reads back as the same number, always with a point: 20 prints as 20.
    if (RewardChampion)
        RewardChampion->setText(
            fmt::format("+{}% {}", c->RewardChampion, GameLanguage::getText("ShopChestRandomCharacter")));
}

void ShopChestItemController::ButtonClick() {
    const ShopChestList::Chest* c = chest();
    if (!c) return;
    switch (c->buy()) {
        case ShopChestList::Purchase::Bought:
            // c is passed on rather than null, so the chest just bought opens even when others are
            // owned already.
            OpenChestPopupController::OpenChest(c);
            DiamondController::UpdateUIAll(0, 0.6f);
            ShopCoinController::ItemBuySound();
            break;
        case ShopChestList::Purchase::TooFew:
            DiamondController::NotEnoughDiamondAll();
            break;
        case ShopChestList::Purchase::Failed:
            break;
    }
}

}  // namespace game
