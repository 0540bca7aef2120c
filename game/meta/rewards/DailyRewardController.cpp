/*
 * Pays a seven-step ladder of rewards through a popup, with the progress kept in DailyRewardPref
 * rather than in the popup. start marks the current day, CollectButton pays it, and
 * FreeCollectButton pays the following one after a video. Both buttons pay through grant, which
 * looks up the row and passes its amounts to applyReward. Each puts the payment and the change of
 * progress in one Transaction, and a refused commit leaves the popup as it was.
 */
#include "game/meta/rewards/DailyRewardController.hpp"

#include <limits>

#include "engine/core/Handlers.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/rewards/DailyRewardPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

constexpr int days = static_cast<int>(DailyRewardController::rewards.size());

void show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

/// The day after `day`; a count stored at the top stays there.
int after(int day) {
    return day < std::numeric_limits<int>::max() ? day + 1 : day;
}

/// Writes day `index`'s reward; nothing for a day outside the ladder.
void grant(int index) {
    if (index < 0 || index >= days) return;
    const DailyRewardController::Reward& r = DailyRewardController::rewards[static_cast<std::size_t>(index)];
    DailyRewardController::applyReward(r.health, r.superdamage, r.shield, r.freeze, r.coin);
}

}  // namespace

DailyRewardController::DailyRewardController() {
    // A static local is initialised once, so the first popup built registers the handlers and
    // later ones do not.
    static const bool registered = [] {
        eng::Handlers::add("CollectButton", &DailyRewardController::CollectButton);
        eng::Handlers::add("FreeCollectButton", &DailyRewardController::FreeCollectButton);
        return true;
    }();
    (void)registered;
}

void DailyRewardController::start() {
    show(collectButton, true);
    show(freeCollectButton, false);
    UpdateUI(DailyRewardPref::getDayID());
}

void DailyRewardController::UpdateUI(int dayID) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->setTick(static_cast<int>(i) == dayID);
}

void DailyRewardController::CollectButton() {
    // The value is the same before and after setTodayRewarded, which raises the count by one and
    // adds the mark that takes one off again. For a new player the count goes from 0 to 1 while
    // getDayID stays 0.
    const int index = DailyRewardPref::getDayID();
    if (!DailyRewardPref::isTodayRewarded()) {
        // The reward and the day's mark are one commit: a crash never pays it without marking the
        // day, which would pay it again.
        eng::PreferenceStore::Transaction claim(eng::store());
        if (!claim.active()) return;
        grant(index);
        DailyRewardPref::setTodayRewarded();
        if (!claim.commit()) return;
        CoinViewController::UpdateUIAll(0, 0.6f);
    }
    // Reached also when the day was collected earlier: nothing is paid then, and the popup just
    // moves on to the video offer.
    UpdateUI(after(index));
    show(collectButton, false);
    // After the last day there is no next reward for the video to give.
    show(freeCollectButton, after(DailyRewardPref::getDayID()) < days);
}

void DailyRewardController::FreeCollectButton() {
    eng::Ref<DailyRewardController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A popup closed meanwhile hears nothing.
        if (!watched || !self) return;
        if (!self->isFreeBought) {
            const int taken = DailyRewardPref::getDayID();
            eng::PreferenceStore::Transaction reward(eng::store());
            if (!reward.active()) return;
            grant(after(taken));
            // On a collected day getDayID is one below the count, hence the two steps. With day 0
            // collected the count is 1 and taken is 0: the video grants rewards[1], two
            // superdamage, and the count becomes 2, the index for the next day.
            DailyRewardPref::setDayID(after(after(taken)));
            if (!reward.commit()) return;
            // Set only after the commit, so a refused store leaves the popup open and the video
            // can be tried again.
            self->isFreeBought = true;
            CoinViewController::UpdateUIAll(0, 0.6f);
        }
        if (self->popup) self->popup->hide();
    });
}

bool DailyRewardController::isAvailable() {
    return DailyRewardPref::getDayID() < days && !DailyRewardPref::isTodayRewarded();
}

void DailyRewardController::checkDailyReward() {
    if (isAvailable()) ShowDailyReward();
}

DailyRewardController* DailyRewardController::ShowDailyReward() {
    return FuncGO::InstantiatePopup<DailyRewardController>(resourceName);
}

bool DailyRewardController::applyReward(int index) {
    eng::PreferenceStore::Transaction reward(eng::store());
    if (!reward.active()) return false;
    // An index outside the ladder pays nothing, yet the call still returns true once the commit
    // goes through.
    grant(index);
    if (!reward.commit()) return false;
    CoinViewController::UpdateUIAll(0, 0.6f);
    return true;
}

bool DailyRewardController::applyReward(int health, int superdamage, int shield, int freeze, int coin) {
    eng::PreferenceStore::Transaction reward(eng::store());
    if (!reward.active()) return false;
    if (health > 0) ItemPref::addHealthItem(health);
    if (superdamage > 0) ItemPref::addSuperDamageItem(superdamage);
    if (shield > 0) ItemPref::addShieldItem(shield);
    if (freeze > 0) ItemPref::addFreezeItem(freeze);
    if (coin > 0) GamePref::addCoin(coin);
    return reward.commit();
}

}  // namespace game
