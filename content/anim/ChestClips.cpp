/*
 * Builds the animator of the chest popup: the controller from `popupAnimator`, extended with an
 * "Open" trigger and a layer of its own for the chest. That layer loops Waiting until the trigger
 * is raised, plays Opening once, then goes on to the looping Shining. The clips are fitted to each
 * other at their ends, so a change to the last keys of one may need the same change in the next.
 * The controller is built on the first call and shared by all later ones.
 */
#include "content/anim/ChestClips.hpp"

#include <string>

#include "content/anim/UiClips.hpp"
#include "engine/anim/AnimationClip.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

// The clips find the popup's nodes by these paths, so they must match the names in its tree.
constexpr const char* chest = "Window/Chest";
constexpr const char* rays = "Window/Rays";
constexpr const char* rewards = "Window/Rewards";
constexpr const char* collect = "Window/Collect";
constexpr float openSeconds = 1.3f;
constexpr float raysTurnSeconds = 12;

void scale(AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.curve(path, ClipProperty::ScaleX, curve).curve(path, ClipProperty::ScaleY, curve);
}

/// The closed chest breathes, so that it asks to be opened; nothing of the prize shows yet.
std::shared_ptr<AnimationClip> waiting() {
    auto clip = std::make_shared<AnimationClip>("ChestWaiting", 1.2f, eng::WrapMode::Loop);
    scale(*clip, chest, AnimationCurve::polyline({{0, 1}, {0.6f, 1.04f}, {1.2f, 1}}));
    clip->curve(rays, ClipProperty::ColorA, AnimationCurve::constant(0));
    scale(*clip, rewards, AnimationCurve::constant(0));
    clip->curve(collect, ClipProperty::Active, AnimationCurve::constant(0));
    return clip;
}

std::shared_ptr<AnimationClip> opening() {
    const float lid = chestLidSeconds;
    auto clip = std::make_shared<AnimationClip>("ChestOpening", openSeconds, eng::WrapMode::Once);
    // It rattles harder and harder, crouches, and springs as the lid flies.
    clip->curve(chest, ClipProperty::Angle,
                AnimationCurve::polyline(
                    {{0, 0}, {0.08f, -4}, {0.18f, 4}, {0.28f, -6}, {0.38f, 7}, {0.47f, -8}, {0.54f, 0}}));
    // The keys around the lid stay in time order only while `lid` lies between 0.49 and 0.79
    // seconds. On straight lines between keys, the chest passes 0.9 + 0.4 * 0.24 = 0.996 at the
    // lid's moment, almost its normal size.
    scale(*clip, chest,
          AnimationCurve::polyline(
              {{0, 1}, {0.45f, 0.97f}, {lid - 0.04f, 0.9f}, {lid + 0.06f, 1.14f}, {0.85f, 1}}));
    // The light bursts from the opened chest, then settles to a glow.
    clip->curve(rays, ClipProperty::ColorA,
                AnimationCurve::polyline({{lid, 0}, {lid + 0.14f, 0.95f}, {openSeconds, 0.6f}}));
    // The light is still fully transparent at `lid`, so its start at 0.4 of its size does not show
    // as a jump.
    scale(*clip, rays, AnimationCurve::polyline({{lid, 0.4f}, {lid + 0.22f, 1.12f}, {openSeconds, 1}}));
    clip->curve(rays, ClipProperty::Angle, AnimationCurve::linear(lid, 0, openSeconds, 24));
    // The prize pops up with a slight overshoot, then the button to take it.
    scale(*clip, rewards, AnimationCurve::polyline({{0, 0}, {0.72f, 0}, {0.92f, 1.1f}, {1.05f, 1}}));
    // Two keys a millisecond apart turn the line into a step: 0 until just before
    // `chestCollectSeconds`, 1 from then on.
    clip->curve(
        collect, ClipProperty::Active,
        AnimationCurve::polyline({{0, 0}, {chestCollectSeconds - 0.001f, 0}, {chestCollectSeconds, 1}}));
    scale(*clip, collect,
          AnimationCurve::polyline({{chestCollectSeconds, 0.85f}, {1.24f, 1.05f}, {openSeconds, 1}}));
    clip->event(lid, "OpenChestImage");
    return clip;
}

/// Once open, the light keeps turning slowly behind the open chest.
std::shared_ptr<AnimationClip> shining() {
    auto clip = std::make_shared<AnimationClip>("ChestShining", raysTurnSeconds, eng::WrapMode::Loop);
    // Starts at the 24 degrees where Opening leaves the rays, and ends a full turn later at 384,
    // the same direction, so neither the change of state nor the loop jumps. The speed is 360 / 12
    // = 30 degrees a second.
    clip->curve(rays, ClipProperty::Angle, AnimationCurve::linear(0, 24, raysTurnSeconds, 24 + 360));
    return clip;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> chestPopupAnimator() {
    static const std::shared_ptr<const eng::AnimatorController> made = [] {
        // A copy, so that the trigger and layer added below stay out of the controller that
        // `popupAnimator` returned.
        auto c = std::make_shared<eng::AnimatorController>(*popupAnimator("ChestFullyClosed"));
        c->parameters.push_back({"Open", eng::ParameterType::Trigger, 0});
        eng::AnimatorLayer layer;
        layer.name = "Chest";
        layer.states = {{"Waiting", waiting(), 1}, {"Opening", opening(), 1}, {"Shining", shining(), 1}};
        layer.defaultState = "Waiting";
        // The second transition lists no condition, so nothing has to be raised to get from
        // Opening to Shining.
        layer.transitions = {{"Waiting", "Opening", {{"Open", eng::ConditionMode::If, 0}}, false, 1, 0},
                             {"Opening", "Shining", {}, true, 1, 0}};
        c->layers.push_back(std::move(layer));
        return c;
    }();
    return made;
}

}  // namespace content
