/*
 * Draws a match's reward kill counts in rising order, and tests a kill count against them by
 * linear search.
 */
#include "game/modes/endless/RewardSchedule.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"

namespace game {

std::vector<int> RewardSchedule::draw() {
    std::vector<int> counts{-1};
    const int first = eng::Random::range(11, 30);
    counts.push_back(first);
    for (int k = 2; k <= 50; ++k) {
        const int a = 60 + 30 * (k - 2);
        // At k = 2, a first count of 29 narrows 30..59 to 44..59; later blocks already start past
        // first + 15.
        counts.push_back(eng::Random::range(std::max(first + 15, a - 30), a));
    }
    return counts;
}

bool RewardSchedule::holds(const std::vector<int>& counts, int kills) {
    return std::find(counts.begin(), counts.end(), kills) != counts.end();
}

}  // namespace game
