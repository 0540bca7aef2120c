#pragma once
// The advertising service as the game sees it: one banner and two video placements.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Service.hpp"

namespace eng::services {

/// Screen edge of the banner.
enum class BannerPosition { Top = 0, Bottom = 1 };

/// What the banner reports, on the service's own thread.
enum class BannerEvent { Loaded, FailedToLoad, Opened, Closed, LeftApplication };

/// How a video request ended.
enum class VideoResult { NotReady = 0, Failed = 1, Skipped = 2, Finished = 3 };

/// The skippable full-screen video.
inline constexpr std::string_view kVideoPlacement = "video";
/// The video that pays a reward when watched to the end.
inline constexpr std::string_view kRewardedPlacement = "rewardedVideo";

/// The banner's height in pixels before rounding, for a screen `screenHeight` pixels tall at
/// `dpi`: 32, 50 or 90 density-independent pixels as the screen is at most 400, at most 720 or
/// more of them tall. 0 when the density is unknown (0 or less).
float smartBannerHeight(float screenHeight, float dpi);

/// Lower-case names, for logs and records.
std::string_view name(BannerPosition position);
std::string_view name(VideoResult result);

class Ads : public Service {
public:
    /// Hears a banner event and, for a failed load, the service's message; runs on the
    /// service's own thread, so it must only hand its work to the main thread.
    using BannerListener = std::function<void(BannerEvent event, const std::string& message)>;
    /// Hears how a video request ended.
    using VideoCallback = std::function<void(VideoResult result)>;

    /// Starts the service with the application's advertising id.
    virtual void init(std::string_view appId) = 0;
    /// Creates the one banner, full screen width, at `position`; `listener` hears its events.
    virtual void createBanner(std::string_view unitId, BannerPosition position, BannerListener listener) = 0;
    /// Loads an ad into the banner, naming the test devices; a loaded banner shows unless hidden.
    virtual void loadBanner(const std::vector<std::string>& testDevices) = 0;
    /// Puts the banner on screen (once loaded).
    virtual void showBanner() = 0;
    /// Takes the banner off screen.
    virtual void hideBanner() = 0;
    /// The banner's height in pixels on the current screen, rounded halves to even.
    virtual int bannerHeight() const = 0;

    /// Whether a video of `placement` can be shown now.
    virtual bool isReady(std::string_view placement) const = 0;
    /// Shows a video of `placement`; `done` hears exactly once: NotReady at once, inside this
    /// call, when no video is ready; otherwise Failed, Skipped or Finished from a later poll.
    virtual void show(std::string_view placement, VideoCallback done) = 0;
};

}  // namespace eng::services
