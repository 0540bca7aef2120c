#pragma once
// The one-request front of rewarded videos: the newest caller is the one answered, once, and only a
// video watched to the end answers true.
#include <functional>

namespace game {

class VideoRewardAds {
public:
    /// How a rewarded video request ended.
    enum class FinishType { NotReady = 0, FailedToLoad = 1, Skipped = 2, Success = 3 };

    /// Shows the rewarded video; `onFinish` hears true only for a video watched to the end. With no
    /// video ready it hears false at once, inside this call. A request made while another waits
    /// takes its place: the earlier caller hears nothing.
    static void showVideo(std::function<void(bool)> onFinish);
};

}  // namespace game
