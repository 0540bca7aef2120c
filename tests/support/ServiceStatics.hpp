#pragma once
// The services' process-wide state put back as a fresh process has it, so that tests sharing one
// process each start with the banner, the start-ups and the pacing untouched.
#include "game/services/ads/BannerAds.hpp"
#include "game/services/ads/InterstitialAds.hpp"
#include "game/services/ads/MobileAdsInitialize.hpp"
#include "game/services/analytics/AnalysticController.hpp"
#include "game/services/analytics/AttributionInitialize.hpp"
#include "game/services/analytics/SocialInitialize.hpp"

namespace testing_support {

inline void resetServiceStatics() {
    game::BannerAds::reset();
    game::InterstitialAds::reset();
    game::MobileAdsInitialize::reset();
    game::AnalysticController::reset();
    game::AttributionInitialize::reset();
    game::SocialInitialize::reset();
}

}  // namespace testing_support
