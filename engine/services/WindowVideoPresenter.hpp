#pragma once
// The window's video presenter: a full-screen stand-in "video" with a countdown in real time and a
// close button, above everything and taking every pointer event while it shows.
#include <optional>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/services/VideoPresenter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace eng::services {

/// Closing before the countdown ends answers Skipped, after it Finished. The rewarded video may be
/// closed at once (giving up its reward); the skippable one only after a short delay. The countdown
/// runs in real time, so a stopped game clock does not hold it.
class WindowVideoPresenter : public VideoPresenter {
public:
    /// Real seconds a video lasts.
    static constexpr double kLengthSeconds = 5;
    /// Real seconds before the skippable video offers its skip.
    static constexpr double kSkipDelaySeconds = 2;

    WindowVideoPresenter() = default;
    WindowVideoPresenter(const WindowVideoPresenter&) = delete;
    WindowVideoPresenter& operator=(const WindowVideoPresenter&) = delete;
    /// Takes a showing overlay down, unanswered.
    ~WindowVideoPresenter() override;

    void begin(std::string_view placement, bool skippable) override;
    std::optional<VideoResult> poll() override;

private:
    void build();
    /// Brings the countdown, progress and button up to the real time.
    void refresh();
    void close();
    void takeDown();

    bool skippable_ = false;
    double startedAt_ = 0;
    // What the player last saw: the click answers by it, not by the clock a frame later.
    bool ended_ = false;
    std::optional<VideoResult> result_;
    Ref<GameObject> root_;
    Ref<Text> status_, buttonLabel_;
    Ref<Image> progress_, buttonFace_;
    Ref<Button> button_;
};

}  // namespace eng::services
