#pragma once
// The video presenter of runs without a window: a set answer after a set number of frames.
#include "engine/services/VideoPresenter.hpp"

namespace eng::services {

class HeadlessVideoPresenter : public VideoPresenter {
public:
    /// Answers `result` after `frames` polls more than the one that began the video: 0 answers in
    /// that poll; a negative count never answers.
    HeadlessVideoPresenter(VideoResult result, int frames) : result_(result), frames_(frames) {}

    void begin(std::string_view placement, bool skippable) override;
    std::optional<VideoResult> poll() override;

private:
    VideoResult result_;
    int frames_;
    int left_ = 0;
};

}  // namespace eng::services
