/*
 * Builds the level table on first read and finds levels in it by total experience. Returned
 * references point into that table and end with reset().
 */
#include "game/meta/progression/UserLevelList.hpp"

#include <algorithm>
#include <limits>

namespace game {

int UserLevelList::Level::GetLevelEXP() const {
    constexpr std::int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    const std::int64_t exp = UserLevelList::EXP.getValue();
    // A damaged total far below 0 must not overflow on the way.
    if (exp <= low) return static_cast<int>(low);
    // Narrowed to int by clamping, so a huge total stays at the limit and does not wrap.
    return static_cast<int>(std::clamp(exp - TotalStartEXP, low, high));
}

float UserLevelList::Level::GetFill() const {
    // The last level has nothing to divide by.
    if (ToNextEXP == 0) return 1;
    return std::clamp(static_cast<float>(GetLevelEXP()) / static_cast<float>(ToNextEXP), 0.0f, 1.0f);
}

const GameBooleanPreference& UserLevelList::Level::RewardReceived() const {
    if (!_RewardReceived) _RewardReceived.emplace("ULR" + std::to_string(Index), false);
    return *_RewardReceived;
}

const std::vector<UserLevelList::Level>& UserLevelList::Levels() {
    if (!_Levels.empty()) return _Levels;
    std::vector<Level> rows(kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) rows[i].EXP = i == 0 ? 0 : kLevelEXP;
    std::int64_t total = 0;
    for (int i = 0; i < kLevelCount; ++i) {
        Level& row = rows[i];
        row.Index = i;
        // Added before the start is taken: rows 0, 1 and 2 start at 0, 1000 and 2000.
        total += row.EXP;
        row.TotalStartEXP = total;
        const bool last = i + 1 == kLevelCount;
        row.ToNextEXP = last ? 0 : rows[i + 1].EXP;
        row.TotalEndEXP = row.TotalStartEXP + row.ToNextEXP;
    }
    _Levels = std::move(rows);
    // Taken after the move, from the table that stays.
    const GameBooleanPreference& first = _Levels.front().RewardReceived();
    if (!first.getValue()) first.setValue(true);
    return _Levels;
}

const UserLevelList::Level& UserLevelList::GetLevel() {
    return GetLevel(EXP.getValue());
}

const UserLevelList::Level& UserLevelList::GetLevel(std::int64_t exp) {
    const std::vector<Level>& levels = Levels();
    // The end is exclusive: 999 is row 0, 1000 is row 1. The last row's span is empty, so the
    // fallback returns it.
    for (const Level& level : levels)
        if (level.TotalStartEXP <= exp && exp < level.TotalEndEXP) return level;
    return levels.back();
}

void UserLevelList::reset() {
    _Levels.clear();
}

}  // namespace game
