/*
 * Turns the waking of a scene component into a one-time start of the ad service, guarded by a
 * static flag that outlives the component.
 */
#include "game/services/ads/MobileAdsInitialize.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RunState.hpp"
#include "engine/services/Services.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

namespace {
// Each run of the game starts its ad service.
[[maybe_unused]] const bool startPerRun = eng::resetEachRun(&MobileAdsInitialize::reset);
}  // namespace

void MobileAdsInitialize::awake() {
    init();
    eng::destroy(*this);
}

void MobileAdsInitialize::init() {
    eng::log::info(" init vcl");
    if (initialized_) return;
    eng::services::ads().init(ServiceSettings::adsAppId());
    // The banner is created through the same service, so it comes after the service's own init.
    BannerAds::init();
    initialized_ = true;
}

}  // namespace game
