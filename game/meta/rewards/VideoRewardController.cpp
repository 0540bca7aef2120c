/*
 * Runs the video reward from the advert to the payout. A watched video leads to the scene's single
 * popup, made on demand and kept in `instance`, which draws a random offer into `items` and
 * `numberOfCoin` and fills its cells from them. Collecting closes the popup, grants that stored
 * offer in one transaction and then empties it, so what was shown is what is paid, and only once.
 */
#include "game/meta/rewards/VideoRewardController.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/items/ItemNumberCountController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

enum class Stock { Health, SuperDamage, Shield, Freeze };

// The match is exact and case-sensitive; both switches below go through it, so reading and adding
// always agree on the stock.
Stock stockNamed(const std::string& name) {
    if (name == "health") return Stock::Health;
    if (name == "super damage") return Stock::SuperDamage;
    if (name == "shield") return Stock::Shield;
    return Stock::Freeze;
}

/// Mathf-style interpolation: the factor is held to [0, 1].
float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

bool VideoRewardController::ItemInfo::addItem() const {
    // Nothing to add counts as success.
    if (collectNumber <= 0) return true;
    switch (stockNamed(name)) {
        case Stock::Health:
            return ItemPref::addHealthItem(collectNumber);
        case Stock::SuperDamage:
            return ItemPref::addSuperDamageItem(collectNumber);
        case Stock::Shield:
            return ItemPref::addShieldItem(collectNumber);
        case Stock::Freeze:
            return ItemPref::addFreezeItem(collectNumber);
    }
    return false;
}

void VideoRewardController::ItemInfo::updateCurrentItemNumber() {
    switch (stockNamed(name)) {
        case Stock::Health:
            paramCurrentItemNumber = ItemPref::getHealthItem();
            break;
        case Stock::SuperDamage:
            paramCurrentItemNumber = ItemPref::getSuperDamageItem();
            break;
        case Stock::Shield:
            paramCurrentItemNumber = ItemPref::getShieldItem();
            break;
        case Stock::Freeze:
            paramCurrentItemNumber = ItemPref::getFreezeItem();
            break;
    }
}

VideoRewardController::VideoRewardController() {
    static const bool registered = [] {
        eng::Handlers::add("collectButton", &VideoRewardController::collectButton);
        return true;
    }();
    (void)registered;
}

void VideoRewardController::awake() {
    instance = eng::Ref<VideoRewardController>(this);
}

void VideoRewardController::onDestroy() {
    // Cleared only while it still points here, so a popup destroyed late can't wipe out the
    // reference to a newer one.
    if (instance.get() == this) instance = nullptr;
}

void VideoRewardController::potentialVideoReward() {
    if (!GlobalFunction::checkreadyvideoads()) return;
    // The answer may come after the match was left: the offer opens only over the scene that asked.
    eng::Canvas* canvas = FuncGO::topCanvas();
    // Without a canvas the reference is null and the callback opens nothing, even after a watched
    // video.
    eng::Ref<eng::GameObject> asker(canvas ? &canvas->gameObject() : nullptr);
    GlobalFunction::itemVideoRewardAds({}, [asker](bool watched) {
        if (watched && asker) showVideoReward();
    });
}

void VideoRewardController::showVideoReward() {
    if (!instance) newVideoRewardView();
    VideoRewardController* popup = instance.get();
    if (!popup) return;
    // Drawn before the window shows, and on each showing: an offer left uncollected is replaced.
    popup->UpdateContent();
    if (auto* window = popup->gameObject().get<Popup>()) window->show();
}

void VideoRewardController::newVideoRewardView() {
    if (auto* created = FuncGO::InstantiatePopup<VideoRewardController>(resourceName))
        instance = eng::Ref<VideoRewardController>(created);
}

void VideoRewardController::UpdateContent() {
    // Keys and stocks are refreshed in `itemsInfo` itself, before the copies below are taken from
    // it.
    for (ItemInfo& info : itemsInfo) {
        info.subID = eng::Random::range(0, 100);
        info.updateCurrentItemNumber();
    }
    std::vector<ItemInfo> candidates;
    // Strictly below: with `lowStock` 5, a stock of 4 qualifies and one of 5 does not.
    for (const ItemInfo& info : itemsInfo)
        if (info.paramCurrentItemNumber < lowStock) candidates.push_back(info);
    // One low stock can't fill two cells, so the draw then covers every kind. With stocks 2, 9, 7
    // and 8, all four compete on their random keys alone.
    if (candidates.size() < 2) candidates = itemsInfo;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ItemInfo& a, const ItemInfo& b) { return a.subID < b.subID; });
    // With fewer than two kinds of item the offer holds what there is.
    if (candidates.size() > 2) candidates.resize(2);

    // Three random weights, scaled to sum to 1, share out the generosity `s`: the first two size
    // the items, the third the coins. With s = 1.5 and weights 0.2, 0.3 and 0.5 the factors are
    // 0.3, 0.45 and 0.75, which give 1 item, 2 items and 200 coins.
    const float s = eng::Random::range(1.0f, 2.0f);
    std::array<float, 3> w{eng::Random::value(), eng::Random::value(), eng::Random::value()};
    const float sum = w[0] + w[1] + w[2];
    // Three zero draws would divide by zero; equal shares stand in.
    for (float& x : w) x = sum > 0 ? x / sum : 1.0f / 3;
    // The lower end 0.001 lies just above 0, so rounding up gives at least 1 even for a zero
    // weight.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i].collectNumber = static_cast<int>(std::ceil(lerp(0.001f, 3, s * w[i])));
    items = std::move(candidates);
    numberOfCoin = static_cast<int>(std::ceil(lerp(0.001f, 2, s * w[2]))) * 100;

    if (coinItem) coinItem->setValue(numberOfCoin);
    const std::array<VideoRewardItemContentController*, 2> cells{item1.get(), item2.get()};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // A cell with no item behind it is hidden, so it can't show a previous offer.
        cells[i]->gameObject().setActive(i < items.size());
        if (i < items.size()) cells[i]->setValue(items[i].collectNumber, items[i].sprite);
    }
}

bool VideoRewardController::grant() const {
    // Coins and items share this transaction, so the adds inside it are saved by the single commit
    // at the end.
    eng::PreferenceStore::Transaction reward(eng::store());
    if (!reward.active()) return false;
    if (numberOfCoin > 0) GamePref::addCoin(numberOfCoin);
    for (const ItemInfo& item : items) item.addItem();
    return reward.commit();
}

void VideoRewardController::collectButton() {
    if (auto* window = gameObject().get<Popup>()) window->hide();
    // An offer drawn from no items at all still holds its coins.
    if ((items.empty() && numberOfCoin == 0) || !grant()) return;
    if (numberOfCoin > 0) CoinViewController::UpdateUIAll(0, 0.6f);
    // Refreshed after the commit, so the counters read the new stocks.
    for (ItemNumberCountController* count : eng::findAll<ItemNumberCountController>(true))
        count->UpdateNumberCount();
    // Emptying the offer is what makes a second press return at the check above. A refused grant
    // returns earlier and leaves the offer in place.
    items.clear();
    numberOfCoin = 0;
}

}  // namespace game
