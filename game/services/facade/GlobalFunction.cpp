/*
 * Forwards the game's service calls to the share, advertisement and analytics classes, and owns
 * the main-thread queue. Rewarded videos pass through itemVideoRewardAds, which tolerates empty
 * callbacks, and saveMeRequest builds on it to turn the yes-or-no answer into one of two actions.
 */
#include "game/services/facade/GlobalFunction.hpp"

#include "engine/core/Screen.hpp"
#include "engine/services/Ads.hpp"
#include "game/services/ads/InterstitialAds.hpp"
#include "game/services/ads/VideoRewardAds.hpp"
#include "game/services/analytics/AnFunction.hpp"
#include "game/services/share/ShareFunction.hpp"

namespace game {

MainThreadQueue& GlobalFunction::ExecuteOnMainThread() {
    static MainThreadQueue queue;
    return queue;
}

void GlobalFunction::rateButton() {
    ShareFunction::Rate();
}
void GlobalFunction::moreGameButton() {
    ShareFunction::MoreGame();
}
void GlobalFunction::PushEvent(std::string_view value) {
    AnFunction::PushEvent(value);
}
void GlobalFunction::onePlayerShareScore() {
    ShareFunction::ShareImage();
}

void GlobalFunction::TimelyShowInterstitialAds() {
    InterstitialAds::LimitedShow();
}

void GlobalFunction::itemVideoRewardAds(const std::function<void()>& onStart,
                                        std::function<void(bool)> onFinish) {
    // Runs before the request, because with no video ready the answer arrives inside showVideo and
    // would otherwise precede the start action.
    if (onStart) onStart();
    VideoRewardAds::showVideo([onFinish = std::move(onFinish)](bool watched) {
        if (onFinish) onFinish(watched);
    });
}

void GlobalFunction::saveMeRequest(std::function<void()> onSuccessEvent,
                                   std::function<void()> onFailedEvent) {
    itemVideoRewardAds({}, [onSuccessEvent = std::move(onSuccessEvent),
                            onFailedEvent = std::move(onFailedEvent)](bool watched) {
        // A skipped video gives false and selects onFailedEvent. A request replaced by a newer one
        // gets no answer, so neither action runs.
        const auto& answer = watched ? onSuccessEvent : onFailedEvent;
        if (answer) answer();
    });
}

float GlobalFunction::GetBannerAdsPixelHeight() {
    return eng::services::smartBannerHeight(static_cast<float>(eng::Screen::height()), eng::Screen::dpi());
}

}  // namespace game
