#pragma once
// A per-bot override of the shot schedule (bosses carry one): how often a shot is aimed at the
// target's middle and the pause between shot orders.
namespace game {

struct AIInfo {
    /// An integer range: x inclusive, y exclusive.
    struct Range {
        int x = 0;
        int y = 0;
    };
    /// The draw of how many shots share one shot aimed at the target's middle.
    Range PerfectShot{3, 6};
    /// Game seconds between shot orders.
    float DelayShot = 5.5f;
};

}  // namespace game
