#pragma once
// The player's level: 200 levels of 1000 experience each, fed by the experience of level wins, which
// is kept as one 64-bit total ("EXP"). Each level also owns a reward flag ("ULR" + index), of which
// only the first level's is ever written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/save/GameBooleanPreference.hpp"
#include "game/foundation/save/GameLongPreference.hpp"

namespace game {

class UserLevelList {
public:
    /// Rows of the table.
    static constexpr int kLevelCount = 200;
    /// Experience from one level to the next.
    static constexpr int kLevelEXP = 1000;

    /// One player level.
    struct Level {
        /// Zero-based level; the player sees Index + 1.
        int Index = 0;
        /// Experience from the previous level to this one (0 for the first).
        int EXP = 0;
        /// Experience from this level to the next (0 for the last).
        int ToNextEXP = 0;
        /// Total experience at which this level starts.
        std::int64_t TotalStartEXP = 0;
        /// Total experience at which the next level starts (the start again for the last level).
        std::int64_t TotalEndEXP = 0;
        /// Kept with the row; nothing reads it.
        std::string LevelScene = "LevelPlaying";

        /// The stored experience inside this level: the total minus where the level starts.
        int GetLevelEXP() const;
        /// How full this level's bar is at the stored experience: its share of ToNextEXP, kept to
        /// 0..1; full for the last level, which leads nowhere.
        float GetFill() const;
        /// The level's reward flag.
        const GameBooleanPreference& RewardReceived() const;

    private:
        mutable std::optional<GameBooleanPreference> _RewardReceived;
    };

    /// The player's total experience.
    static inline GameLongPreference EXP{"EXP", 0};

    /// The 200 rows, built on the first read (which also marks the first level's reward as received).
    static const std::vector<Level>& Levels();
    /// The level of the stored experience.
    static const Level& GetLevel();
    /// The level whose span holds `exp`; the last level when none does (past the end, or below 0).
    static const Level& GetLevel(std::int64_t exp);

    /// Forgets the table, so that the next read builds it on the current store (tests, which give
    /// each case a fresh store).
    static void reset();

private:
    static inline std::vector<Level> _Levels;
};

}  // namespace game
