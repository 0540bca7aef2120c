#pragma once
// One row of the enemy-kind table: a range of kill counts and the kinds' weights within it.
#include "game/foundation/util/RandomArray.hpp"

namespace game {

struct RandomStickmanParameter {
    /// An integer range: both ends inclusive, either order.
    struct Range {
        int x = 0;
        int y = 0;
        /// Whether the range holds the value.
        bool contains(int value) const { return value >= (x < y ? x : y) && value <= (x < y ? y : x); }
    };
    /// The kill counts this row serves.
    Range ScoreRange;
    /// One weight per enemy kind, in kind order.
    RandomArray StickmanRatio;
};

}  // namespace game
