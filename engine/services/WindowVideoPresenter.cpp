/*
 * Raises a panel that plays the part of an ad video and turns its course into one answer. begin()
 * builds the overlay and holds the game clock, each poll() repaints it from the real time elapsed,
 * and a click on the button stores a result that the next poll() hands out once. takeDown() is the
 * shared way out: it releases the clock and destroys the overlay.
 */
#include "engine/services/WindowVideoPresenter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/AdLook.hpp"

namespace eng::services {
namespace {
using namespace ad_look;

constexpr Vec2 kPanelSize{720, 420};
constexpr Vec2 kTrackSize{672, 8};
constexpr int kShadowBlur = 28;
}  // namespace

WindowVideoPresenter::~WindowVideoPresenter() {
    takeDown();
}

void WindowVideoPresenter::begin(std::string_view, bool skippable) {
    // A video still showing is dropped without an answer, and its hold on the clock is released
    // before the new one is taken.
    takeDown();
    skippable_ = skippable;
    startedAt_ = Time::realtimeSinceStartup();
    ended_ = false;
    result_.reset();
    build();
    refresh();
    // A real full-screen video sends the game behind it: the match must not play on under it.
    Engine::current().holdGameClock(true);
}

std::optional<VideoResult> WindowVideoPresenter::poll() {
    // The answer comes before the overlay check: close() has already reset root_, so the other
    // order would report a closed video as Failed.
    if (result_) {
        std::optional<VideoResult> answer = result_;
        result_.reset();
        return answer;
    }
    if (!root_.usable()) {
        // Something else destroyed the overlay; the request still needs its one answer.
        log::warn("ads stand-in: the video overlay went away before it was closed");
        takeDown();
        return VideoResult::Failed;
    }
    refresh();
    return std::nullopt;
}

void WindowVideoPresenter::build() {
    GameObject& layer = makeLayer("AdVideo", kVideoOrder, true);
    root_ = layer.parent();

    // A raycast target over the whole screen: no press reaches the game while the video shows.
    auto& backdrop = layer.addChild("Backdrop", true);
    stretch(backdrop);
    backdrop.add<Image>().setColor(kBackdrop);

    // The blur needs room on both sides: 28 on each adds 56 to width and height, so the 720 by 420
    // panel gets a 776 by 476 shadow.
    const Vec2 spread{2.0f * kShadowBlur, 2.0f * kShadowBlur};
    auto& shadow = box(layer, "Shadow", {0, -10}, kPanelSize + spread).add<Image>();
    shadow.setSprite(softShadow(kShadowBlur));
    shadow.setType(ImageType::Sliced);
    shadow.setColor(kShadow);
    shadow.setRaycastTarget(false);

    GameObject& panel = shape(layer, "Panel", {}, kPanelSize, kPanel, 20).gameObject();
    GameObject& badge = shape(panel, "Badge", {-310, 165}, {52, 30}, kBadge, 8).gameObject();
    label(badge, "Text", {}, {52, 30}, "<b>AD</b>", 18, kInk, TextAnchor::MiddleCenter);
    label(panel, "Title", {24, 165}, {580, 44}, "<b>Stand-in video</b>", 30, kLightText,
          TextAnchor::MiddleLeft);

    GameObject& screen = shape(panel, "Screen", {0, 30}, {672, 196}, kScreen, 12).gameObject();
    label(screen, "Play", {0, 28}, {120, 80}, "\u25B6", 64, kTrack, TextAnchor::MiddleCenter);
    label(screen, "Caption", {0, -50}, {620, 32}, "No ad network here, so this panel plays the video's part.",
          20, kMutedText, TextAnchor::MiddleCenter);

    GameObject& track = shape(panel, "Track", {0, -90}, kTrackSize, kTrack, 4).gameObject();
    // Grows from the track's left end, keeping its rounded ends.
    auto& bar = shape(track, "Progress", {}, {0, kTrackSize.y}, kAccent, 4);
    bar.rectTransform()->setAnchors({0, 0.5f}, {0, 0.5f});
    bar.rectTransform()->setPivot({0, 0.5f});
    progress_ = bar;

    status_ = label(panel, "Status", {-136, -154}, {400, 40}, "", 22, kLightText, TextAnchor::MiddleLeft);

    auto& face = shape(panel, "Close", {246, -154}, {180, 56}, kTrack, 14);
    buttonFace_ = face;
    auto& button = face.gameObject().add<Button>();
    button.onClick.addListener(button, [this] { close(); });
    button_ = button;
    buttonLabel_ =
        label(face.gameObject(), "Text", {}, {180, 56}, "", 22, kLightText, TextAnchor::MiddleCenter);
}

void WindowVideoPresenter::refresh() {
    // One missing part skips the whole update, as each is used below without another check.
    if (!root_.usable() || !status_ || !buttonLabel_ || !progress_ || !buttonFace_ || !button_) return;
    const double elapsed = Time::realtimeSinceStartup() - startedAt_;
    ended_ = elapsed >= kLengthSeconds;
    const bool canClose = !skippable_ || elapsed >= kSkipDelaySeconds;
    // Rounded up, so the count never shows 0 while the video runs: at 3.2 s, 1.8 s remain and the
    // text says 2, with the bar at 0.64 of its track.
    const int left = static_cast<int>(std::ceil(kLengthSeconds - elapsed));

    const float done = static_cast<float>(std::min(elapsed / kLengthSeconds, 1.0));
    progress_->rectTransform()->setSizeDelta({kTrackSize.x * done, kTrackSize.y});
    if (ended_)
        status_->setText(skippable_ ? "Video finished" : "<b>Reward earned</b>");
    else
        status_->setText(fmt::format("{} in {} s", skippable_ ? "Ends" : "Reward", left));

    std::string caption = ended_ ? "Close" : "Skip";
    // Reached only by the skippable video in its first 2 s, when ended_ is still false, so it
    // replaces "Skip" and never "Close"; at 0.5 s it reads "Skip in 2".
    if (!canClose)
        caption = fmt::format("Skip in {}", static_cast<int>(std::ceil(kSkipDelaySeconds - elapsed)));
    buttonLabel_->setText(fmt::format("<b>{}</b>", caption));
    buttonLabel_->setColor(ended_ ? kInk : canClose ? kLightText : kMutedText);
    buttonFace_->setColor(ended_ ? kAccent : kTrack);
    button_->setInteractable(canClose);
}

void WindowVideoPresenter::close() {
    // The result outlives the overlay: takeDown() leaves it alone, and it waits here for the next
    // poll().
    result_ = ended_ ? VideoResult::Finished : VideoResult::Skipped;
    takeDown();
}

void WindowVideoPresenter::takeDown() {
    // Set but already destroyed still passes, so the clock is released even when something else
    // removed the overlay; a second call does nothing.
    if (!root_.isSet()) return;
    // The destructor also comes through here, possibly after the engine is gone.
    if (Engine::exists()) Engine::current().holdGameClock(false);
    if (GameObject* root = root_.get()) {
        // Inactive at once, so that until the sweep no look-up finds it and nothing draws it.
        root->setActive(false);
        destroy(root);
    }
    root_.reset();
}

}  // namespace eng::services
