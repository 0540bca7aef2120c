// The chests owned and what is done with them: each chest's count, pictures, purchase and opening
// (ShopChestList::Chest), and the first one owned.
#include <algorithm>

#include "engine/render/SpriteRegistry.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/rewards/OpenChestPopupController.hpp"
#include "game/meta/rewards/ShopChestList.hpp"
#include "game/meta/rewards/ShopChestPref.hpp"

namespace game {

int ShopChestList::Chest::getNumber() const {
    return ShopChestPref::getChest(index);
}

bool ShopChestList::Chest::addNumber(int add) const {
    return ShopChestPref::addChest(index, add);
}

std::shared_ptr<eng::Sprite> ShopChestList::Chest::getImage() const {
    return eng::SpriteRegistry::load(ResourceImage);
}

std::shared_ptr<eng::Sprite> ShopChestList::Chest::getImageOpen() const {
    return eng::SpriteRegistry::load(ResourceImage + " Open");
}

void ShopChestList::Chest::Open() const {
    OpenChestPopupController::OpenChest(this);
}

const ShopChestList::Chest* ShopChestList::getAvailableChest() {
    for (const Chest& chest : chests())
        if (chest.getNumber() > 0) return &chest;
    return nullptr;
}

ShopChestList::Purchase ShopChestList::Chest::buy() const {
    if (GamePref::getDiamond() < price) return Purchase::TooFew;
    // The diamonds and the chest are one commit: a crash never takes the price without the chest.
    eng::PreferenceStore::Transaction purchase(eng::store());
    if (!purchase.active()) return Purchase::Failed;
    GamePref::addDiamond(-price);
    addNumber(1);
    return purchase.commit() ? Purchase::Bought : Purchase::Failed;
}

ShopChestList::Opening ShopChestList::Chest::open(float draw, const std::function<int(int)>& pick) const {
    std::vector<const ShopArmorList::Armor*> candidates;
    const auto& armors = ShopArmorList::armors();
    // The first character is everyone's from the start, so it is never a prize.
    for (std::size_t i = 1; i < armors.size(); ++i)
        if (!armors[i].isHasBought()) candidates.push_back(&armors[i]);
    const ShopArmorList::Armor* won = nullptr;
    if (!candidates.empty() && draw < RewardChampion) {
        const int n = static_cast<int>(candidates.size());
        won = candidates[static_cast<std::size_t>(std::clamp(pick(n), 0, n - 1))];
    }
    // The chest, its coins and its character are one commit: a crash never pays a chest that is
    // still owned (it would pay again), nor takes it without its prize.
    eng::PreferenceStore::Transaction opening(eng::store());
    if (!opening.active()) return {};
    addNumber(-1);
    GamePref::addCoin(RewardCoin);
    if (won) won->grant();
    if (!opening.commit()) return {};
    return {true, won};
}

}  // namespace game
