#pragma once
// The advertising service's local stand-in: a banner that loads at once and raises its events on
// a thread of its own, and videos whose outcome is a setting (headless) or the player's (window).
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Ads.hpp"
#include "engine/services/CallRecord.hpp"
#include "engine/services/VideoPresenter.hpp"
#include "engine/services/WorkerThread.hpp"

namespace eng::services {

/// How the stand-in's videos end (the command line's --ads).
enum class AdAnswer { Ready, Skipped, Failed, NotReady };

/// Reads "ready", "skipped", "failed" or "notready"; none for any other text.
std::optional<AdAnswer> parseAdAnswer(std::string_view text);

/// How the stand-in behaves.
struct LocalAdsOptions {
    /// Ready: videos are watched to the end; Skipped, Failed: they end so; NotReady: none is ready.
    AdAnswer answer = AdAnswer::Ready;
    /// Polls a headless video lasts after the one that began it; negative: it never ends.
    int answerFrames = 0;
    /// Banner loads succeed; otherwise they fail with the message "no fill".
    bool bannerFills = true;
};

class LocalAds : public Ads {
public:
    explicit LocalAds(LocalAdsOptions options = {});
    /// Raises the banner events still queued, then stops the banner thread.
    ~LocalAds() override;

    void init(std::string_view appId) override;
    void createBanner(std::string_view unitId, BannerPosition position, BannerListener listener) override;
    void loadBanner(const std::vector<std::string>& testDevices) override;
    void showBanner() override;
    void hideBanner() override;
    int bannerHeight() const override;
    bool isReady(std::string_view placement) const override;
    void show(std::string_view placement, VideoCallback done) override;
    /// Moves the showing video on and answers the requests whose video ended.
    void poll() override;

    /// Replaces the presenter of videos (the window's overlay); null restores the headless one.
    void setPresenter(std::unique_ptr<VideoPresenter> presenter);
    /// A tap on a loaded banner: raises Opened, LeftApplication and Closed on the banner thread,
    /// as a banner does when its ad opens and the player comes back.
    void tapBanner();
    /// Blocks until the banner thread has raised every event asked of it so far (tests).
    void flushBannerEvents() { bannerThread_.drain(); }

    /// Whether a banner ad is on screen: loaded and not hidden.
    bool bannerVisible() const { return bannerLoaded_ && bannerShown_; }
    /// The banner's edge (bottom until a banner is made).
    BannerPosition bannerPosition() const { return bannerPosition_; }
    /// What the service was asked, and how each video ended ("answer").
    const CallRecord& calls() const { return calls_; }

private:
    struct Request {
        std::string placement;
        VideoCallback done;
        bool begun = false;
    };
    std::unique_ptr<VideoPresenter> headlessPresenter() const;

    LocalAdsOptions options_;
    CallRecord calls_;
    std::unique_ptr<VideoPresenter> presenter_;
    std::deque<Request> requests_;
    BannerListener bannerListener_;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool bannerShown_ = true;
    std::atomic<bool> bannerLoaded_{false};
    WorkerThread bannerThread_;  // last: its tasks use the members above
};

}  // namespace eng::services
