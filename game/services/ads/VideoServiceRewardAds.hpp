#pragma once
// The thin layer over the video-ad service: its two placements, the skippable full-screen "video" and
// the "rewardedVideo", with the service's outcomes read as the game's finish types.
#include <functional>

#include "game/services/ads/VideoRewardAds.hpp"

namespace game {

class VideoServiceRewardAds {
public:
    /// Shows the rewarded video; `onFinish` hears once how it ended: NotReady at once, inside this
    /// call, when none is ready, else FailedToLoad, Skipped or Success.
    static void showVideoRewardAds(std::function<void(VideoRewardAds::FinishType)> onFinish);
    /// Whether a rewarded video is ready.
    static bool isVideoRewardAdsReady();
    /// Whether a skippable video is ready.
    static bool isVideoAdsReady();
    /// Shows the skippable video; how it ended does not matter.
    static void showVideoAds();
};

}  // namespace game
