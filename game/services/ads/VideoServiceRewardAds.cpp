/*
 * Maps the ad service's results onto the game's finish types and starts its two kinds of video. A
 * rewarded request first checks readiness: it either answers on the spot or passes the callback on
 * to the service. The plain video goes straight to the service and drops its result.
 */
#include "game/services/ads/VideoServiceRewardAds.hpp"

#include "engine/core/Log.hpp"
#include "engine/services/Services.hpp"

namespace game {

namespace {

using eng::services::VideoResult;

VideoRewardAds::FinishType finishOf(VideoResult r) {
    using F = VideoRewardAds::FinishType;
    switch (r) {
        case VideoResult::NotReady:
            return F::NotReady;
        case VideoResult::Failed:
            return F::FailedToLoad;
        case VideoResult::Skipped:
            return F::Skipped;
        case VideoResult::Finished:
            return F::Success;
    }
    // Reached only by a value outside the four cases, which then counts as no video shown.
    return F::NotReady;
}

}  // namespace

void VideoServiceRewardAds::showVideoRewardAds(std::function<void(VideoRewardAds::FinishType)> onFinish) {
    if (!isVideoRewardAdsReady()) {
        onFinish(VideoRewardAds::FinishType::NotReady);
        return;
    }
    // The closure owns the callback, so it outlives this call however late the service answers.
    eng::services::ads().show(eng::services::kRewardedPlacement,
                              [onFinish = std::move(onFinish)](VideoResult r) { onFinish(finishOf(r)); });
}

bool VideoServiceRewardAds::isVideoRewardAdsReady() {
    eng::log::info("vcl");
    return eng::services::ads().isReady(eng::services::kRewardedPlacement);
}

bool VideoServiceRewardAds::isVideoAdsReady() {
    return eng::services::ads().isReady(eng::services::kVideoPlacement);
}

void VideoServiceRewardAds::showVideoAds() {
    eng::services::ads().show(eng::services::kVideoPlacement, [](VideoResult) {});
}

}  // namespace game
