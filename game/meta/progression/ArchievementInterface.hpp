#pragma once
// One achievement: a data record (its goal, coin reward, optional chest, the prefix of its keys and
// whether it is a daily one) and its progress in the store under that prefix: the counter, the
// claims so far, the day of the last claim and the day of the last daily restart.
#include <optional>
#include <string>

#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameStringPreference.hpp"

namespace game {

class ArchievementInterface {
public:
    /// The goal (at least 1).
    int maximumValue = 1;
    /// The counter's value when nothing is stored and after every restart (at least 0).
    int defaultValue = 0;
    /// The coin reward (at least 0).
    int bonusCoins = 0;
    /// When not empty and the store holds this key, its integer replaces `bonusCoins`.
    std::string bonusCoinPrefKey;
    /// The chest granted with the reward, -1 for none (checked against the chests when loaded).
    int chestID = -1;
    /// Kept with the record; nothing reads it.
    int completedOrder = 0;
    /// Prefix of the four keys of its progress.
    std::string prefKey;
    /// A daily achievement: the counter restarts every local day and it is claimed once a day.
    bool rewardOnceADay = true;

    virtual ~ArchievementInterface() = default;

    /// The row text in the player's language.
    virtual std::string description() const = 0;
    /// What a daily restart does besides the counter.
    virtual void resetArchievement() {}

    /// Adds to the counter, kept within [0, INT32_MAX]; false when the store refused.
    bool addCount(int add) const;
    /// The coin reward: the integer under `bonusCoinPrefKey` when the store holds it, else
    /// `bonusCoins`; never below 0.
    int getBonusCoin() const;
    /// Whether the stored claim day is today.
    bool isPickedRewardToday() const;
    /// Whether the counter stands at or above the goal.
    bool isReached() const;
    /// Claims the reward in one commit: today as the claim day, the coins, the chest, one more claim
    /// and, for an achievement that is not daily, the counter back to its default. Then the chest
    /// opens and the coin counters count. Nothing happens below the goal, for a daily achievement
    /// already claimed today, or when the store refused; whether it paid.
    bool setPicked() const;
    /// The daily restart, once per local day: today as the restart day, the counter at its default
    /// and `resetArchievement()`, in one commit. Achievements that are not daily never restart.
    /// False when the store refused.
    bool UpdateTodayAchievement();
    /// The same as UpdateTodayAchievement.
    bool init() { return UpdateTodayAchievement(); }

    /// The counter (`prefKey` + "value").
    const GameIntegerPreference& pref() const;
    /// The claims so far (`prefKey` + "count").
    const GameIntegerPreference& rewardedCount() const;
    /// The day of the last claim (`prefKey` + "time").
    const GameStringPreference& pickedRewardTime() const;
    /// The day of the last daily restart (`prefKey` + "check").
    const GameStringPreference& resetRewardToday() const;

private:
    mutable std::optional<GameIntegerPreference> pref_, rewardedCount_;
    mutable std::optional<GameStringPreference> pickedRewardTime_, resetRewardToday_;
};

}  // namespace game
