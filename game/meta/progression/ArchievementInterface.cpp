#include "game/meta/progression/ArchievementInterface.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/LocalClock.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/rewards/ShopChestList.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

namespace {

/// A counter after adding to it: never below 0 nor past the top, also from a damaged stored value.
int saturated(int value, std::int64_t add) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{value} + add, 0, std::numeric_limits<int>::max()));
}

}  // namespace

const GameIntegerPreference& ArchievementInterface::pref() const {
    if (!pref_) pref_.emplace(prefKey + "value", defaultValue);
    return *pref_;
}

const GameIntegerPreference& ArchievementInterface::rewardedCount() const {
    if (!rewardedCount_) rewardedCount_.emplace(prefKey + "count", 0);
    return *rewardedCount_;
}

const GameStringPreference& ArchievementInterface::pickedRewardTime() const {
    if (!pickedRewardTime_) pickedRewardTime_.emplace(prefKey + "time", "");
    return *pickedRewardTime_;
}

const GameStringPreference& ArchievementInterface::resetRewardToday() const {
    if (!resetRewardToday_) resetRewardToday_.emplace(prefKey + "check", "");
    return *resetRewardToday_;
}

bool ArchievementInterface::addCount(int add) const {
    return pref().setValue(saturated(pref().getValue(), add));
}

int ArchievementInterface::getBonusCoin() const {
    // A stored reward below 0 would take coins for a claim.
    if (!bonusCoinPrefKey.empty() && eng::store().hasKey(bonusCoinPrefKey))
        return std::max(eng::store().getInt(bonusCoinPrefKey, bonusCoins), 0);
    return bonusCoins;
}

bool ArchievementInterface::isPickedRewardToday() const {
    return pickedRewardTime().getValue() == eng::LocalClock::today();
}

bool ArchievementInterface::isReached() const {
    return pref().getValue() >= maximumValue;
}

bool ArchievementInterface::setPicked() const {
    if (rewardOnceADay && isPickedRewardToday()) return false;
    // A claim pays for a reached goal only: a second tap on a row whose counter was just set back
    // must not pay again.
    if (!isReached()) return false;
    // The reward, its day and its count are one commit: a crash never pays without marking the
    // claim, which would let it pay twice.
    eng::PreferenceStore::Transaction claim(eng::store());
    if (!claim.active()) return false;
    pickedRewardTime().setValue(eng::LocalClock::today());
    GamePref::addCoin(getBonusCoin());
    // The record's chest was checked against the catalogue when it loaded.
    const ShopChestList::Chest* chest =
        chestID >= 0 ? &ShopChestList::chests()[static_cast<std::size_t>(chestID)] : nullptr;
    if (chest) chest->addNumber(1);
    rewardedCount().setValue(saturated(rewardedCount().getValue(), 1));
    if (!rewardOnceADay) pref().setValue(defaultValue);
    if (!claim.commit()) return false;
    if (chest) chest->Open();
    CoinViewController::UpdateUIAll(0, 0.6f);
    return true;
}

bool ArchievementInterface::UpdateTodayAchievement() {
    if (!rewardOnceADay) return true;
    const std::string today = eng::LocalClock::today();
    if (resetRewardToday().getValue() == today) return true;
    // The day and the values it restarts are one commit: a crash never marks the day without the
    // restart, nor restarts without marking it (a second restart would lose the day's progress).
    eng::PreferenceStore::Transaction restart(eng::store());
    if (!restart.active()) return false;
    resetRewardToday().setValue(today);
    pref().setValue(defaultValue);
    resetArchievement();
    return restart.commit();
}

}  // namespace game
