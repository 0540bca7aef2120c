#pragma once
// The achievement catalogue: 32 achievements in 17 kinds, each loaded from its data record on first
// read. Progress is counted per kind: an addition grows the counter of every tier of the kind.
#include <memory>
#include <string>
#include <vector>

#include "game/meta/progression/ArchievementInterface.hpp"

namespace game {

class ArchievementList {
public:
    /// One entry of the catalogue.
    class ArchievementInfo {
    public:
        ArchievementInfo(std::string scriptName, int type) : scriptName(std::move(scriptName)), type(type) {}

        /// The record's resource name.
        std::string scriptName;
        /// The kind number; the entries of one kind are its tiers, in catalogue order.
        int type;

        /// The achievement, loaded on the first read, which also runs its daily restart; null (with
        /// an error line, once) when its record is missing or cannot serve.
        ArchievementInterface* script() const;
        /// Whether `script` has run its first read.
        bool loaded() const { return loaded_; }

    private:
        mutable std::unique_ptr<ArchievementInterface> script_;
        mutable bool loaded_ = false;
    };

    /// The entries, in catalogue order.
    std::vector<ArchievementInfo> archievements;

    /// The shared catalogue, made on first use and kept for the process.
    static ArchievementList& instance();

    /// Adds to the counter of every tier of the kind, in one commit; whether the addition brought
    /// some tier not claimed today to its goal. False for a kind without tiers, or when the store
    /// refused.
    bool addAchievementCount(int add, int type);
    bool addKillEnemyArchievement(int add) { return addAchievementCount(add, 0); }
    bool addHeadshotArchievement(int add) { return addAchievementCount(add, 1); }
    bool addHighScoreArchievement(int add) { return addAchievementCount(add, 2); }
    bool addUseItemArchievement(int add) { return addAchievementCount(add, 3); }
    bool addPlayTwoPlayerModeArchievement(int add) { return addAchievementCount(add, 4); }
    bool addWeaponKillEnemyAchievement(int add) { return addAchievementCount(add, 5); }
    /// Coins bought; the achievement buttons light up when a tier became claimable.
    bool addBuyCoinsAchievement(int add);
    bool addPlayMultiplayerModeAchievement(int add) { return addAchievementCount(add, 12); }
    bool addWinMultiplayerModeAchievement(int add) { return addAchievementCount(add, 13); }
    bool addWinCountdownAchievement(int add) { return addAchievementCount(add, 14); }
    bool addWinSurvivalAchievement(int add) { return addAchievementCount(add, 15); }
    bool addOnlinePlayAllinAchievement(int add) { return addAchievementCount(add, 16); }
    /// One more for the first top-rank achievement of that rank (0 the first place), then the
    /// achievement buttons refresh; nothing when no achievement has that rank.
    void setOnlineTopAchievement(int rank);

    /// The weapon of the day, as the first weapon-kill achievement stores it (weapon 0 when none).
    int AchievementWeaponKillEnemy() const;
    /// Whether some achievement stands at its goal, daily ones claimed today aside.
    bool hasUnClaimedAchievement() const;

    /// Forgets the catalogue and its loaded records, so that the next use loads them from the
    /// current store (tests, which give each case a fresh store, and may start on another day).
    static void reset();

private:
    /// Loads every achievement not loaded yet, their restarts for the day in one commit.
    void loadAll() const;
    ArchievementList();
};

}  // namespace game
