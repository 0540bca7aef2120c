/*
 * Counts polls down to a preset result: with 2 frames, two polls return nothing and the third
 * answers.
 */
#include "engine/services/HeadlessVideoPresenter.hpp"

namespace eng::services {

void HeadlessVideoPresenter::begin(std::string_view, bool) { left_ = frames_; }

std::optional<VideoResult> HeadlessVideoPresenter::poll() {
    if (left_ < 0) return std::nullopt;
    if (left_ == 0) return result_;
    --left_;
    return std::nullopt;
}

}  // namespace eng::services
