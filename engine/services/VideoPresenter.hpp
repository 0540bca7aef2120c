#pragma once
// Shows the ad stand-in's videos: a full-screen overlay in the window, nothing at all headless.
#include <optional>
#include <string_view>

#include "engine/services/Ads.hpp"

namespace eng::services {

class VideoPresenter {
public:
    virtual ~VideoPresenter() = default;
    /// A video of `placement` starts; `skippable` for the full-screen video the player may skip,
    /// false for the rewarded one.
    virtual void begin(std::string_view placement, bool skippable) = 0;
    /// Called at each poll while the video shows, the first time in the poll that began it;
    /// how it ended (Failed, Skipped or Finished) once it is over.
    virtual std::optional<VideoResult> poll() = 0;
};

}  // namespace eng::services
