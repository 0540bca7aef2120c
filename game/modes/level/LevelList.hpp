#pragma once
// The campaign: 200 levels built once in code. Each row says how many ordinary enemies come before
// the boss, how much health they and the boss get, which boss and item-spawn templates and which
// scene the match loads, and the scores of its medals; each also owns one stored integer, the
// level's state and best score ("LS" + index: -2 locked, -1 open but never won, else the best).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/modes/bots/AIInfo.hpp"
#include "game/modes/bots/RandomStickmanParameter.hpp"
#include "game/modes/level/GameMedal.hpp"

namespace eng {
class GameObject;
}

namespace game {

class LevelList {
public:
    /// Rows of the table.
    static constexpr int kLevelCount = 200;
    /// Stored state of a locked level.
    static constexpr int kLocked = -2;
    /// Stored state of an open level that was never won.
    static constexpr int kUnlocked = -1;

    /// One level of the campaign.
    struct Level {
        /// Zero-based row; the player sees Index + 1.
        int Index = 0;
        /// Item-spawn template that the match loads.
        std::string ItemSpawnResourcesName = "Item Spawn";
        /// Medal thresholds; element 0 is always 0.
        std::array<int, 5> ScoreMedalRange{};
        /// Ordinary enemies to kill before the boss comes.
        int NumberOfBot = 0;
        /// Health scale of the ordinary enemies.
        float HealthScale = 1;
        /// The two-enemy phase may run.
        bool isTwoStickman = true;
        /// Spawned enemies may walk.
        bool isMove = true;
        /// Health scale of the boss.
        float BossHealthScale = 1;
        /// Fighter template of the boss.
        std::string BossResourcesName = "Boss Archer";
        /// The boss's shot timing (kept with the row; the match does not read it).
        AIInfo BossAIInfo;
        /// Enemy-kind weights by kill count replacing the spawners' own; none keeps theirs.
        std::optional<std::vector<RandomStickmanParameter>> StickmanScoreRange;
        /// The stored state and best score, bound by Init.
        GameIntegerPreference Score{"", kLocked};
        /// The scene that plays the level.
        std::string SceneName = "LevelPlaying";

        /// Binds Score to "LS" + Index.
        void Init();
        /// The medal a score earns here (the stored -1 and -2 earn none).
        GameMedal::LevelMedal getMedal(int score) const;
        /// The row Offset places on, clamped into the table.
        const Level& GetLevel(int Offset) const;
        /// The item-spawn template; null (logged) when it is missing.
        eng::GameObject* GetItemSpawnTemplate() const;
    };

    /// The furthest level unlocked by a win.
    static inline GameIntegerPreference NextPlayLevel{"LastPlayLevel", 0};

    /// The 200 rows, built on the first read (which also opens row 0 for good).
    static const std::vector<Level>& levels();
    /// A row of `NumberOfBot` enemies and the medal thresholds they allow; `Index` is not used.
    static Level GenerateLevel(int Index, int NumberOfBot);
    /// The level the stage map centres on: the stored "LastPlayLevel" until set, kept in the table.
    static int NextPlayingLevel();
    /// Sets the centred level for this run (clamped into the table); nothing is stored.
    static void NextPlayingLevel(int value);
    /// The row of `index` clamped into the table.
    static const Level& at(int index);

    /// Forgets the table and the centred level, so the next read builds them on the current store
    /// (tests, which give each case a fresh store).
    static void reset();

private:
    static inline std::vector<Level> _levels;
    static inline int _NextPlayingLevel = -1;
};

}  // namespace game
