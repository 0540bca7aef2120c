/*
 * Records whether the scene wants a banner and how many popups block it, and passes each change
 * through UpdateAdsView(). Initialized() answers false here, so that call returns before reaching
 * the ads service.
 */
#include "game/services/ads/BannerAds.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.hpp"
#include "engine/services/Ads.hpp"
#include "engine/services/Services.hpp"

namespace game {

bool BannerAds::AdsSceneVisibility() { return sceneVisibility_; }

void BannerAds::AdsSceneVisibility(bool visible) {
    sceneVisibility_ = visible;
    UpdateAdsView();
}

int BannerAds::AdsPopupBlockVisibility() { return popupBlock_; }

void BannerAds::AdsPopupBlockVisibility(int count) {
    // Clamped so that a count of -1 is stored as 0 and cannot offset a later block.
    popupBlock_ = std::max(count, 0);
    UpdateAdsView();
}

bool BannerAds::Initialized() { return false; }

void BannerAds::UpdateAdsView() {
    if (!Initialized()) return;
    if (!sceneVisibility_ || popupBlock_ > 0)
        eng::services::ads().hideBanner();
    else
        eng::services::ads().showBanner();
}

int BannerAds::GetSmartBannerPixelHeight() {
    float h = eng::services::smartBannerHeight(static_cast<float>(eng::Screen::height()), eng::Screen::dpi());
    // Under the default rounding mode halves go to the even number: 90.5 gives 90, 91.5 gives 92.
    return static_cast<int>(std::rint(h));
}

eng::Event<>& BannerAds::OnVisiblilityChange() {
    static eng::Event<> event;
    return event;
}

}  // namespace game
