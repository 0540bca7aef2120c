#pragma once
// The banner's visibility rules: the scene allows a banner, and no open window blocks it.
#include <functional>

#include "engine/core/Event.hpp"

namespace game {

class BannerAds {
public:
    /// Screen edge of the banner.
    enum class BannerPosition { Top = 0, Bottom = 1 };

    /// Whether the current scene allows a banner.
    static bool AdsSceneVisibility();
    /// Set by every scene's controller when it wakes.
    static void AdsSceneVisibility(bool visible);
    /// Number of open windows that hide the banner.
    static int AdsPopupBlockVisibility();
    /// Stores max(count, 0).
    static void AdsPopupBlockVisibility(int count);
    /// Shows or hides the banner as the two switches say (nothing before the banner exists).
    static void UpdateAdsView();
    /// The screen edge the banner sits on.
    static BannerPosition GetBannerPostion() { return BannerPosition::Bottom; }
    /// The banner's height in pixels for the current screen (32, 50 or 90 density-independent pixels).
    static int GetSmartBannerPixelHeight();
    /// Raised when the banner's ad opens or closes; banner-safe panels listen.
    static eng::Event<>& OnVisiblilityChange();
    /// Whether the banner has been created.
    static bool Initialized();

private:
    static inline bool sceneVisibility_ = false;
    static inline int popupBlock_ = 0;
};

}  // namespace game
