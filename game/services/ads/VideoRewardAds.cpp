#include "game/services/ads/VideoRewardAds.hpp"

#include <utility>

#include "game/services/ads/VideoServiceRewardAds.hpp"

namespace game {

namespace {

using Slot = std::function<void(bool)>;

// The callback of the one waiting request; empty stands for the action that does nothing.
Slot& onFinish() {
    static Slot slot;
    return slot;
}

void deliver(bool value) {
    // The slot is emptied before the call, so a request made inside the callback keeps its own.
    Slot taken = std::exchange(onFinish(), Slot{});
    if (taken) taken(value);
}

}  // namespace

void VideoRewardAds::showVideo(std::function<void(bool)> callback) {
    onFinish() = std::move(callback);
    VideoServiceRewardAds::showVideoRewardAds(
        [](FinishType result) { deliver(result == FinishType::Success); });
}

}  // namespace game
