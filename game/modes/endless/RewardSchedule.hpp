#pragma once
// The kill counts at which the endless match brings a reward pick-up; the level mode keeps the same
// schedule.
#include <vector>

namespace game {

class RewardSchedule {
public:
    /// A fresh draw of 51 counts: -1 (never met), one count from 11 to 29, then one in each block of
    /// 30 kills from 30 on, at least 15 kills after the first.
    static std::vector<int> draw();
    /// Whether `kills` is one of the counts.
    static bool holds(const std::vector<int>& counts, int kills);
};

}  // namespace game
