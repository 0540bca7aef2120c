#pragma once
// The one banner of the process and its visibility rules: it shows while the current scene allows a
// banner and no open window holds it off.
#include <string>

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
    /// Stores max(count, 0); windows add 1 while enabled.
    static void AdsPopupBlockVisibility(int count);
    /// Shows or hides the banner as the two switches say (nothing before `init`).
    static void UpdateAdsView();

    /// Creates the banner and asks it to load, once per process.
    static void init();
    /// Whether `init` has run.
    static bool Initialized() { return initialized_; }
    /// Puts the banner on screen.
    static void show();
    /// Takes it off screen (before the banner exists only the flag changes).
    static void hide();
    /// An ad has loaded and the banner is meant to be on screen.
    static bool isBannerVisible() { return adsShowed && adShowing; }
    /// The screen edge the banner sits on.
    static BannerPosition GetBannerPostion() { return BannerPostion; }
    /// The banner's height in pixels on this screen.
    static int GetBannerPixelHeight() { return GetSmartBannerPixelHeight(); }
    /// 32, 50 or 90 density-independent pixels as the screen is at most 400, at most 720 or more
    /// of them tall, in pixels rounded halves to even; 0 on a screen of unknown density.
    static int GetSmartBannerPixelHeight();
    /// Raised when the banner's ad opens or closes; banner-safe panels listen.
    static eng::Event<>& OnVisiblilityChange();

    /// The banner's events, raised by the advertising service on its own thread: each only hands
    /// its work to the main-thread queue.
    static void HandleOnAdLoaded();
    static void HandleOnAdFailedToLoad(std::string message);
    static void HandleOnAdOpened();
    static void HandleOnAdClosed();
    static void HandleOnAdLeavingApplication();
    /// Kept for the service's left-application event, which the banner does not subscribe.
    static void HandleOnAdLeftApplication();

    /// Back to a fresh process's state (tests).
    static void reset();

    /// An ad has loaded at least once.
    static inline bool adsShowed = false;
    /// The banner is meant to be on screen.
    static inline bool adShowing = false;
    /// Where the banner sits; nothing changes it.
    static inline BannerPosition BannerPostion = BannerPosition::Bottom;

private:
    static inline bool sceneVisibility_ = false;
    static inline int popupBlock_ = 0;
    static inline bool initialized_ = false;
    static inline bool bannerView_ = false;  // the service's banner exists
};

}  // namespace game
