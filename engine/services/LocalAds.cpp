/*
 * Answers banner and video requests locally, on two separate paths. Banner events are posted to a
 * worker thread and reach the listener there, while videos wait in a queue that `poll` works
 * through from the front, calling back on its own caller's thread. `show` only queues a request,
 * or refuses it at once when its placement is not ready. The loaded flag is atomic because banner
 * tasks write it and `bannerVisible` reads it from outside.
 */
#include "engine/services/LocalAds.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/services/HeadlessVideoPresenter.hpp"

namespace eng::services {

std::optional<AdAnswer> parseAdAnswer(std::string_view text) {
    if (text == "ready") return AdAnswer::Ready;
    if (text == "skipped") return AdAnswer::Skipped;
    if (text == "failed") return AdAnswer::Failed;
    if (text == "notready") return AdAnswer::NotReady;
    return std::nullopt;
}

// `options_` is declared before `presenter_`, so it is already set when `headlessPresenter` reads
// it here.
LocalAds::LocalAds(LocalAdsOptions options) : options_(options), presenter_(headlessPresenter()) {}

LocalAds::~LocalAds() = default;

std::unique_ptr<VideoPresenter> LocalAds::headlessPresenter() const {
    // NotReady falls into Finished as well, which has no effect: under that setting `show` refuses
    // every request before a presenter is asked.
    const VideoResult result = options_.answer == AdAnswer::Skipped  ? VideoResult::Skipped
                               : options_.answer == AdAnswer::Failed ? VideoResult::Failed
                                                                     : VideoResult::Finished;
    return std::make_unique<HeadlessVideoPresenter>(result, options_.answerFrames);
}

void LocalAds::init(std::string_view appId) {
    calls_.add("init", {{"appId", appId}});
    log::info("ads stand-in: started");
}

void LocalAds::createBanner(std::string_view unitId, BannerPosition position, BannerListener listener) {
    calls_.add("createBanner", {{"unitId", unitId}, {"position", name(position)}});
    bannerPosition_ = position;
    bannerListener_ = std::move(listener);
}

void LocalAds::loadBanner(const std::vector<std::string>& testDevices) {
    calls_.add("loadBanner", {{"testDevices", testDevices}});
    if (!bannerListener_) {
        log::warn("ads stand-in: a banner load before the banner was made is ignored");
        return;
    }
    // Each task carries its own copy of the listener: the main thread may replace it meanwhile.
    bannerThread_.post([this, listener = bannerListener_, fills = options_.bannerFills] {
        // Set before the listener runs, so the banner already counts as loaded when Loaded is
        // heard. A load that fails leaves an earlier success standing.
        if (fills) bannerLoaded_ = true;
        listener(fills ? BannerEvent::Loaded : BannerEvent::FailedToLoad, fills ? "" : "no fill");
    });
}

void LocalAds::showBanner() {
    calls_.add("showBanner");
    bannerShown_ = true;
}

void LocalAds::hideBanner() {
    calls_.add("hideBanner");
    bannerShown_ = false;
}

int LocalAds::bannerHeight() const {
    return static_cast<int>(std::nearbyint(smartBannerHeight(static_cast<float>(Screen::height()), Screen::dpi())));
}

void LocalAds::tapBanner() {
    if (!bannerListener_) return;
    bannerThread_.post([this, listener = bannerListener_] {
        // Checked when the task runs, not when the tap is made, so a load completed in between
        // counts.
        if (!bannerLoaded_) return;
        for (BannerEvent e : {BannerEvent::Opened, BannerEvent::LeftApplication, BannerEvent::Closed})
            listener(e, "");
    });
}

bool LocalAds::isReady(std::string_view placement) const {
    return (placement == kVideoPlacement || placement == kRewardedPlacement) && options_.answer != AdAnswer::NotReady;
}

void LocalAds::show(std::string_view placement, VideoCallback done) {
    calls_.add("show", {{"placement", placement}});
    if (!isReady(placement)) {
        calls_.add("answer", {{"placement", placement}, {"result", name(VideoResult::NotReady)}});
        // Runs before `show` returns, unlike the other answers, so a caller must have its state
        // ready before asking.
        done(VideoResult::NotReady);
        return;
    }
    // One video at a time, as on a phone: a request made while one shows waits for it to end.
    requests_.push_back({std::string(placement), std::move(done)});
}

void LocalAds::poll() {
    // Goes on to the next request after each ended video. With `answerFrames` 0 a single poll
    // therefore answers every queued request, including those added by callbacks.
    while (!requests_.empty()) {
        Request& front = requests_.front();
        if (!front.begun) {
            presenter_->begin(front.placement, front.placement == kVideoPlacement);
            front.begun = true;
        }
        // Also asked in the pass that began the video: with `answerFrames` 1 this gives nothing
        // now and the result at the next poll.
        const std::optional<VideoResult> result = presenter_->poll();
        if (!result) return;
        // Off the queue before the callback, which may ask for the next video.
        Request ended = std::move(front);
        // `front` refers to a removed element from here on, so what follows uses `ended`.
        requests_.pop_front();
        calls_.add("answer", {{"placement", ended.placement}, {"result", name(*result)}});
        log::info(fmt::format("ads stand-in: {} {}", ended.placement, name(*result)));
        ended.done(*result);
    }
}

void LocalAds::setPresenter(std::unique_ptr<VideoPresenter> presenter) {
    presenter_ = presenter ? std::move(presenter) : headlessPresenter();
    // A video under way starts over with the new presenter.
    if (!requests_.empty()) requests_.front().begun = false;
}

}  // namespace eng::services
