#pragma once
// The kinds of achievement. Each says its goal in its own text of the language table; the weapon
// kind also names the weapon of the day, which it draws anew at every daily restart.
#include <string>
#include <string_view>

#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/meta/progression/ArchievementInterface.hpp"

namespace game {

/// A kind whose row text fills its goal into "{0}".
class GoalArchievement : public ArchievementInterface {
public:
    std::string description() const override;

protected:
    explicit GoalArchievement(std::string_view textID) : textID_(textID) {}

private:
    std::string_view textID_;
};

/// Enemies killed (kind 0).
class KillEnemyArchievement : public GoalArchievement {
public:
    KillEnemyArchievement() : GoalArchievement("AchievementKillEnemy") {}
};

/// Headshots (kind 1).
class HeadshotArchievement : public GoalArchievement {
public:
    HeadshotArchievement() : GoalArchievement("AchievementHeadShot") {}
};

/// A high score (kind 2).
class HighScoreArchievement : public GoalArchievement {
public:
    HighScoreArchievement() : GoalArchievement("AchievementHighScore") {}
};

/// Items used (kind 3).
class UseItemArchievement : public GoalArchievement {
public:
    UseItemArchievement() : GoalArchievement("AchievementUseItem") {}
};

/// Two-player matches (kind 4).
class PlayTwoPlayerModeArchievement : public GoalArchievement {
public:
    PlayTwoPlayerModeArchievement() : GoalArchievement("AchievementPlayTwoPlayerMode") {}
};

/// Kills with the weapon of the day (kind 5).
class UseWeaponKillEnemyArchievement : public ArchievementInterface {
public:
    /// The catalogue index of the weapon of the day, shared by every achievement of this kind.
    GameIntegerPreference weaponID{"Achievement_WeaponID", 0};

    /// "{0}" the weapon of the day's name, "{1}" the goal.
    std::string description() const override;
    /// Draws the weapon of the day and stores it.
    void resetArchievement() override;

    /// The stored weapon of the day; the first weapon when the stored index names none.
    int weaponOfTheDay() const;
    /// A draw of the weapon of the day: one of the owned weapons at random, or, on an even chance
    /// while some weapon is not owned, the cheapest of those (the first in catalogue order among
    /// equal prices).
    static int pickWeaponOfTheDay();
};

/// Coins bought (kind 6): its text has no goal in it.
class BuyCoinsArchievement : public ArchievementInterface {
public:
    std::string description() const override;
};

/// A top rank online (kinds 7 to 11, one per rank).
class OnlineTopAchievement : public ArchievementInterface {
public:
    /// The rank, 0 for the first place.
    int rank = 0;

    /// "{0}" the rank counted from 1.
    std::string description() const override;
};

/// Online matches played (kind 12).
class PlayMultiplayerModeAchievement : public GoalArchievement {
public:
    PlayMultiplayerModeAchievement() : GoalArchievement("AchievementOnlinePlayMultiplayer") {}
};

/// Online matches won (kind 13).
class WinMultiplayerModeAchievement : public GoalArchievement {
public:
    WinMultiplayerModeAchievement() : GoalArchievement("AchievementOnlineWinMultiplayer") {}
};

/// Online countdown matches won (kind 14).
class WinCountdownAchievement : public GoalArchievement {
public:
    WinCountdownAchievement() : GoalArchievement("AchievementOnlineWinCountdown") {}
};

/// Online survival matches won (kind 15).
class WinSurvivalAchievement : public GoalArchievement {
public:
    WinSurvivalAchievement() : GoalArchievement("AchievementOnlineWinSurvival") {}
};

/// Online all-in matches played (kind 16).
class OnlinePlayAllinAchievement : public GoalArchievement {
public:
    OnlinePlayAllinAchievement() : GoalArchievement("AchievementOnlinePlayAllin") {}
};

}  // namespace game
