/*
 * Builds the controllers for map backgrounds that replace one another and for a button's flash.
 * Both go through oneLayer(), are made on the first call and are then shared by all callers. A
 * background moves between two states on the bool "show", and the timing of the two fades is tied
 * together by kFadeSeconds; the flash has one state and needs no parameter.
 */
#include "content/anim/StageMapClips.hpp"

#include "engine/anim/AnimationClip.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

constexpr float kFadeSeconds = 0.4f;

// States are linked by name only: `first` and both ends of each transition must match a state's
// name exactly, and the compiler won't catch a mismatch.
std::shared_ptr<eng::AnimatorController> oneLayer(std::vector<eng::AnimatorState> states, std::string first,
                                                  std::vector<eng::AnimatorTransition> transitions) {
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = std::move(states);
    layer.defaultState = std::move(first);
    layer.transitions = std::move(transitions);
    c->layers.push_back(std::move(layer));
    return c;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> mapBackgroundAnimator() {
    static std::shared_ptr<const eng::AnimatorController> kept;
    if (kept) return kept;
    auto come = std::make_shared<AnimationClip>("Come", kFadeSeconds, eng::WrapMode::Once);
    come->curve("", ClipProperty::ColorA, AnimationCurve::easeInOut(0, 0, kFadeSeconds, 1));
    // The one leaving lies behind the one coming: it stays until that one covers it.
    auto leave = std::make_shared<AnimationClip>("Leave", kFadeSeconds + 0.1f, eng::WrapMode::Once);
    // Stays opaque for 0.4 s, as long as the newcomer's fade-in takes, then drops to 0 by 0.5 s.
    // Fading both at once would let what lies behind show through.
    leave->curve("", ClipProperty::ColorA,
                 AnimationCurve::polyline({{0, 1}, {kFadeSeconds, 1}, {kFadeSeconds + 0.1f, 0}}));
    leave->event(kFadeSeconds + 0.1f, "FullyHide");
    auto c = oneLayer({{"Come", come, 1}, {"Leave", leave, 1}}, "Come",
                      {{"Come", "Leave", {{"show", eng::ConditionMode::IfNot, 0}}, false, 1, 0},
                       {"Leave", "Come", {{"show", eng::ConditionMode::If, 0}}, false, 1, 0}});
    // Starts at 1 to agree with the default state; at 0 the first transition's condition would
    // hold from the outset and send the background to Leave.
    c->parameters.push_back({"show", eng::ParameterType::Bool, 1});
    kept = c;
    return kept;
}

std::shared_ptr<const eng::AnimatorController> stageFlashAnimator() {
    static std::shared_ptr<const eng::AnimatorController> kept;
    if (kept) return kept;
    constexpr float t = 0.45f;
    auto flash = std::make_shared<AnimationClip>("Flash", t, eng::WrapMode::Once);
    flash->curve("", ClipProperty::ScaleX, AnimationCurve::easeInOut(0, 0.9f, t, 1.5f))
        .curve("", ClipProperty::ScaleY, AnimationCurve::easeInOut(0, 0.9f, t, 1.5f))
        .curve("", ClipProperty::ColorA, AnimationCurve::linear(0, 1, t, 0));
    // Fires at 0.45 s, when the alpha has reached 0, so its handler runs after the flash has
    // faded.
    flash->event(t, "Clicked");
    kept = oneLayer({{"Flash", flash, 1}}, "Flash", {});
    return kept;
}

}  // namespace content
