/*
 * Keeps one pending callback in a static slot. showVideo fills it, then either the not-ready
 * branch or the ad service's result empties it through deliver, with the outcome reduced to a
 * bool.
 */
#include "game/services/ads/VideoRewardAds.hpp"

#include <utility>

#include "engine/services/Services.hpp"

namespace game {

namespace {

using Slot = std::function<void(bool)>;

Slot& slot() {
    static Slot s;
    return s;
}

VideoRewardAds::FinishType finishOf(eng::services::VideoResult r) {
    using R = eng::services::VideoResult;
    using F = VideoRewardAds::FinishType;
    switch (r) {
        case R::NotReady: return F::NotReady;
        case R::Failed: return F::FailedToLoad;
        case R::Skipped: return F::Skipped;
        case R::Finished: return F::Success;
    }
    // Reached only by a value the cases above do not name; showVideo then answers false.
    return F::NotReady;
}

void deliver(bool value) {
    // The slot is emptied before the call, so a request made inside the callback keeps its own.
    Slot taken = std::exchange(slot(), Slot{});
    if (taken) taken(value);
}

}  // namespace

void VideoRewardAds::showVideo(std::function<void(bool)> onFinish) {
    // Stored before the readiness check, because deliver takes the callback from the slot even for
    // the immediate false.
    slot() = std::move(onFinish);
    auto& ads = eng::services::ads();
    if (!ads.isReady(eng::services::kRewardedPlacement)) {
        deliver(false);
        return;
    }
    ads.show(eng::services::kRewardedPlacement,
             [](eng::services::VideoResult r) { deliver(finishOf(r) == FinishType::Success); });
}

}  // namespace game
