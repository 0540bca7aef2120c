/*
 * Forwards calls to the services that do the work and keeps no state but the main-thread queue.
 * Both rewarded requests go through itemVideoRewardAds to showVideo, so a revive request and an
 * item request compete for the same single pending callback.
 */
#include "game/services/facade/GlobalFunction.hpp"

#include "engine/services/Services.hpp"
#include "game/services/ads/InterstitialAds.hpp"
#include "game/services/ads/VideoRewardAds.hpp"
#include "game/services/share/ShareFunction.hpp"

namespace game {

MainThreadQueue& GlobalFunction::ExecuteOnMainThread() {
    // Initialisation of a local static is thread-safe, so first calls from two threads still get
    // one queue.
    static MainThreadQueue queue;
    return queue;
}

void GlobalFunction::rateButton() { ShareFunction::Rate(); }
void GlobalFunction::moreGameButton() { ShareFunction::MoreGame(); }
void GlobalFunction::PushEvent(std::string_view text) { eng::services::analytics().logEvent(text); }
void GlobalFunction::onePlayerShareScore() { ShareFunction::ShareLink(); }

void GlobalFunction::TimelyShowInterstitialAds() { InterstitialAds::LimitedShow(); }

void GlobalFunction::itemVideoRewardAds(const std::function<void()>& onStart, std::function<void(bool)> onFinish) {
    if (onStart) onStart();
    VideoRewardAds::showVideo(std::move(onFinish));
}

void GlobalFunction::saveMeRequest(std::function<void()> onSuccessEvent, std::function<void()> onFailedEvent) {
    // With no video ready, onFailedEvent runs before this function returns.
    itemVideoRewardAds({}, [onSuccessEvent = std::move(onSuccessEvent), onFailedEvent = std::move(onFailedEvent)](bool watched) {
        const auto& answer = watched ? onSuccessEvent : onFailedEvent;
        if (answer) answer();
    });
}

}  // namespace game
