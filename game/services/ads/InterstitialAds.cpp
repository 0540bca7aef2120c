#include "game/services/ads/InterstitialAds.hpp"

#include "engine/core/RunState.hpp"
#include "engine/core/Time.hpp"
#include "game/services/ads/VideoServiceRewardAds.hpp"

namespace game {

namespace {
// Each run of the game paces its full-screen ads afresh.
[[maybe_unused]] const bool pacingPerRun = eng::resetEachRun(&InterstitialAds::reset);
}  // namespace

bool InterstitialAds::LimitedShow() {
    // Real time: a stopped game clock behind menus does not bring the next video closer.
    const double now = eng::Time::realtimeSinceStartup();
    if (now - lastAdsOpenTime_ < kMinimumGap || !VideoServiceRewardAds::isVideoAdsReady()) return false;
    VideoServiceRewardAds::showVideoAds();
    lastAdsOpenTime_ = now;
    return true;
}

bool InterstitialAds::show() {
    if (!VideoServiceRewardAds::isVideoAdsReady()) return false;
    VideoServiceRewardAds::showVideoAds();
    return true;
}

}  // namespace game
