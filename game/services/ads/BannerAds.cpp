/*
 * Decides whether the process's single banner is on screen. The scene's permission and the count
 * of blocking windows can be set at any time, but they reach the advertising service only after
 * init has created the banner. The service's events are queued to the main thread, where the flags
 * are changed. adShowing holds what is wanted and adsShowed whether an ad has loaded; the banner
 * counts as visible when both are true.
 */
#include "game/services/ads/BannerAds.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/RunState.hpp"
#include "engine/core/Screen.hpp"
#include "engine/services/Services.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

namespace {

// UpdateAdsView, init and the load handler share this test so that they agree. With two windows
// open, both must close before the banner returns.
bool blocked() {
    return !BannerAds::AdsSceneVisibility() || BannerAds::AdsPopupBlockVisibility() > 0;
}

// The flags are plain statics without a lock, so work from the service's thread must pass through
// this queue before it touches them.
void onMainThread(MainThreadQueue::Action action) {
    GlobalFunction::ExecuteOnMainThread().Enqueue(std::move(action));
}

// Each run of the game starts the banner afresh.
[[maybe_unused]] const bool bannerPerRun = eng::resetEachRun(&BannerAds::reset);
}  // namespace

bool BannerAds::AdsSceneVisibility() {
    return sceneVisibility_;
}

void BannerAds::AdsSceneVisibility(bool visible) {
    sceneVisibility_ = visible;
    UpdateAdsView();
}

int BannerAds::AdsPopupBlockVisibility() {
    return popupBlock_;
}

void BannerAds::AdsPopupBlockVisibility(int count) {
    // The clamp drops an unmatched decrement: from 0, a -1 is stored as 0, and the next window's
    // +1 gives 1 and blocks as it should.
    popupBlock_ = std::max(count, 0);
    UpdateAdsView();
}

void BannerAds::UpdateAdsView() {
    if (!initialized_) return;
    if (blocked())
        hide();
    else
        show();
}

void BannerAds::init() {
    if (initialized_) return;
    // Set before the service is called, so entering init again from one of those calls returns at
    // once.
    initialized_ = true;
    using eng::services::BannerEvent;
    auto& ads = eng::services::ads();
    const auto position = BannerPostion == BannerPosition::Bottom ? eng::services::BannerPosition::Bottom
                                                                  : eng::services::BannerPosition::Top;
    ads.createBanner(ServiceSettings::bannerUnitId(), position,
                     [](BannerEvent event, const std::string& message) {
                         switch (event) {
                             case BannerEvent::Loaded:
                                 HandleOnAdLoaded();
                                 break;
                             case BannerEvent::FailedToLoad:
                                 HandleOnAdFailedToLoad(message);
                                 break;
                             case BannerEvent::Opened:
                                 HandleOnAdOpened();
                                 break;
                             case BannerEvent::Closed:
                                 HandleOnAdClosed();
                                 break;
                             case BannerEvent::LeftApplication:
                                 HandleOnAdLeavingApplication();
                                 break;
                         }
                     });
    // From here on show and hide reach the service; until now they only changed adShowing.
    bannerView_ = true;
    adShowing = true;
    ads.loadBanner(ServiceSettings::adTestDevices());
    // The load's event waits for the main thread's next drain; a scene that allows no banner must
    // not show one meanwhile.
    if (blocked()) hide();
}

void BannerAds::show() {
    adShowing = true;
    if (bannerView_) eng::services::ads().showBanner();
}

void BannerAds::hide() {
    adShowing = false;
    if (bannerView_) eng::services::ads().hideBanner();
}

int BannerAds::GetSmartBannerPixelHeight() {
    const float h =
        eng::services::smartBannerHeight(static_cast<float>(eng::Screen::height()), eng::Screen::dpi());
    // Halves go to the even number: 50 density-independent pixels at 200 dpi are 62.5 pixels,
    // which gives 62.
    return static_cast<int>(std::rint(h));
}

eng::Event<>& BannerAds::OnVisiblilityChange() {
    // Built on the first call, so a listener can register whatever the order in which source files
    // are initialized.
    static eng::Event<> event;
    return event;
}

void BannerAds::HandleOnAdLoaded() {
    onMainThread([] {
        adsShowed = true;
        eng::log::info("HandleAdLoaded event received");
        // The service shows a banner as it loads; a scene or a window that holds it off wins.
        if (blocked()) hide();
    });
}

void BannerAds::HandleOnAdFailedToLoad(std::string message) {
    // The closure runs after the service's callback has returned, so it must own the text.
    onMainThread([message = std::move(message)] {
        eng::log::info("HandleFailedToReceiveAd event received with message: " + message);
    });
}

void BannerAds::HandleOnAdOpened() {
    onMainThread([] {
        OnVisiblilityChange().raise();
        eng::log::info("HandleAdOpened event received");
    });
}

void BannerAds::HandleOnAdClosed() {
    onMainThread([] {
        OnVisiblilityChange().raise();
        eng::log::info("HandleAdClosed event received");
    });
}

void BannerAds::HandleOnAdLeavingApplication() {
    onMainThread([] { eng::log::info("HandleOnAdLeavingApplication event received"); });
}

void BannerAds::HandleOnAdLeftApplication() {
    onMainThread([] { eng::log::info("HandleAdLeftApplication event received"); });
}

// Only the flags and the count go back; the event's listeners and the banner's edge stay as they
// are, and the service is not called.
void BannerAds::reset() {
    sceneVisibility_ = false;
    popupBlock_ = 0;
    initialized_ = false;
    bannerView_ = false;
    adsShowed = false;
    adShowing = false;
}

}  // namespace game
