/*
 * Builds two teaching aids on the start screen's HUD. The first-launch guide is a controller with
 * one step, whose touch area and hand both track the play button's rect; the other is a button
 * that starts the lessons again.
 */
#include "content/scenes/StartGuide.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/GuideHints.hpp"
#include "game/foundation/ui/RectTransformTouch.hpp"
#include "game/foundation/ui/RectransformFollowRectTransform.hpp"
#include "game/modes/tutorial/GuideButton.hpp"
#include "game/modes/tutorial/PlayButtonGuideController.hpp"
#include "game/modes/tutorial/StartMenuGuideController.hpp"

namespace content {

using namespace ui;

namespace {

/// The fingertip on the play button's right part, the hand hanging below it clear of the best score.
constexpr eng::Vec2 kTapOnPlay{150, -10};

/// A rect that sits on `target` every frame, at its size.
eng::GameObject& onTopOf(eng::GameObject& parent, const char* name, eng::GameObject& target) {
    // The empty place is only a start: the follower takes its rect from the target, so moving or
    // resizing the button needs no matching change here.
    eng::GameObject& o = rect(parent, name, at({0.5f, 0.5f}, {0, 0}, {0, 0}));
    o.add<game::RectransformFollowRectTransform>().destination = target.rectTransform();
    return o;
}

}  // namespace

void startGuide(eng::GameObject& hud, eng::Button& play) {
    eng::GameObject& o = rect(hud, "StartGuide", fill());
    auto& guide = o.add<game::StartMenuGuideController>();
    eng::GameObject& stepObject = rect(o, "PlayButtonGuide", fill());
    auto& step = stepObject.add<game::PlayButtonGuideController>();
    step.playTouchGuideButton =
        onTopOf(stepObject, "PlayTouch", play.gameObject()).add<game::RectTransformTouch>();
    // The hand has a rect of its own beside the touch area, so that hiding it leaves the touch
    // area as it is.
    eng::GameObject& view = onTopOf(stepObject, "PlayTouchView", play.gameObject());
    tapHint(view, kTapOnPlay);
    view.setActive(false);
    step.playTouchGuideView = view;
    // The step starts inactive, and its touch area with it; the guide keeps a reference through
    // which it can reach the step.
    stepObject.setActive(false);
    guide.playButtonGuide = step;
}

eng::Button& lessonsButton(eng::GameObject& hud, const Place& place) {
    ButtonStyle style = chip();
    style.fontSize = look::fontHeading;
    eng::Button& b = button(hud, "Lessons", style, {}, "?", {}, place);
    bind(b.onClick, b.gameObject().add<game::GuideButton>(), "startGuide");
    return b;
}

}  // namespace content
