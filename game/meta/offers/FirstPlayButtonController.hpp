#pragma once
// The daily first-play bonus: coins for the first finished endless match of each local day.
namespace game {

class FirstPlayButtonController {
public:
    /// Coins the bonus pays.
    static constexpr int rewardCoin = 200;

    /// Pays the bonus and marks today as given, both or neither, and refreshes the coin counters;
    /// false, with nothing paid or marked, when the store refused.
    static bool Reward();
};

}  // namespace game
