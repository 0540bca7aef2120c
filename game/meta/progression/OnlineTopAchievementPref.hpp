#pragma once
// What the online top ranks would hold of the outside ranking service: whether it was asked, and
// the coins of a rank's reward. Nothing in this game fills it.
namespace game {

class OnlineTopAchievementPref {
public:
    /// The coins of one rank's reward.
    struct Achieve {
        int coin = 0;  ///< the reward
    };

    /// Whether the ranking was asked for in this run.
    static inline bool requested = false;
};

}  // namespace game
