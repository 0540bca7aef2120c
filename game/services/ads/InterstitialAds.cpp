/*
 * Asks for the skippable video only when both gates pass, and stamps the time only then, so a
 * refused call does not restart the gap.
 */
#include "game/services/ads/InterstitialAds.hpp"

#include "engine/core/Time.hpp"
#include "engine/services/Services.hpp"

namespace game {

bool InterstitialAds::LimitedShow() {
    double now = eng::Time::realtimeSinceStartup();
    auto& ads = eng::services::ads();
    if (now - lastAdsOpenTime_ < kMinimumGap || !ads.isReady(eng::services::kVideoPlacement)) return false;
    ads.show(eng::services::kVideoPlacement, [](eng::services::VideoResult) {});
    lastAdsOpenTime_ = now;
    return true;
}

}  // namespace game
