#pragma once
// The in-match video reward: a "video" pick-up taken by a fighter that does not grant its reward at
// once offers a rewarded video for items and coins.
namespace game {

class VideoRewardController {
public:
    /// Offers the video reward. The offer's popup is not in the game yet: this grants nothing and
    /// logs that the pick-up was taken.
    static void potentialVideoReward();
};

}  // namespace game
