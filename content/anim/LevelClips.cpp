/*
 * Assembles small one-layer controllers that move a banner by its scale or its anchored height.
 * The opening banner and the boss warning share twoStates(), a one-way step from a first clip to a
 * second when a bool leaves its starting value; the pop has a single state and no parameter.
 * Controllers without arguments are built once and shared, while the boss warning is built anew
 * for each height.
 */
#include "content/anim/LevelClips.hpp"

#include <string>

#include "engine/anim/AnimationClip.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

void scale(AnimationClip& clip, const AnimationCurve& curve) {
    clip.curve("", ClipProperty::ScaleX, curve).curve("", ClipProperty::ScaleY, curve);
}

/// One layer going from `from` to `to` on a bool.
std::shared_ptr<eng::AnimatorController> twoStates(const char* parameter, bool initially,
                                                   std::shared_ptr<AnimationClip> from,
                                                   std::shared_ptr<AnimationClip> to) {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters.push_back({parameter, eng::ParameterType::Bool, initially ? 1.0f : 0.0f});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{from->name(), from, 1}, {to->name(), to, 1}};
    layer.defaultState = from->name();
    // The condition is the opposite of the starting value, so the layer rests in `from` until the
    // bool flips. "start" begins false and moves on when set; "show" begins true and moves on when
    // cleared. No transition leads back.
    const auto when = initially ? eng::ConditionMode::IfNot : eng::ConditionMode::If;
    layer.transitions = {{from->name(), to->name(), {{parameter, when, 0}}, false, 1, 0}};
    c->layers.push_back(std::move(layer));
    return c;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> roundStartAnimator() {
    static std::shared_ptr<const eng::AnimatorController> kept;
    if (kept) return kept;
    auto wait = std::make_shared<AnimationClip>("Wait", 0.1f, eng::WrapMode::Loop);
    scale(*wait, AnimationCurve::constant(0));
    const float t = kRoundStartSeconds;
    auto play = std::make_shared<AnimationClip>("Play", t, eng::WrapMode::Once);
    // With t = 1.8 the banner overshoots to 1.12, settles at 0.34 s, holds until 1.5 s and is gone
    // at 1.8 s, just as "Hide" fires. Keep t above 0.64, or the hold's end would come before its
    // start.
    scale(*play, AnimationCurve::polyline({{0, 0}, {0.22f, 1.12f}, {0.34f, 1}, {t - 0.3f, 1}, {t, 0}}));
    play->event(t, "Hide");
    kept = twoStates("start", false, wait, play);
    return kept;
}

std::shared_ptr<const eng::AnimatorController> bossAlertAnimator(float shownY) {
    // For shownY = -100 the banner starts at 160, dips to -114 at 0.315 s and rests at -100. Leave
    // starts from that resting height, so it joins on smoothly once Show has finished.
    const float above = shownY + 260;
    auto in = std::make_shared<AnimationClip>("Show", kBossAlertInSeconds, eng::WrapMode::Once);
    in->curve("", ClipProperty::AnchoredY,
              AnimationCurve::polyline(
                  {{0, above}, {kBossAlertInSeconds * 0.7f, shownY - 14}, {kBossAlertInSeconds, shownY}}));
    in->event(kBossAlertInSeconds, "Hide");
    auto out = std::make_shared<AnimationClip>("Leave", kBossAlertOutSeconds, eng::WrapMode::Once);
    out->curve("", ClipProperty::AnchoredY,
               AnimationCurve::easeInOut(0, shownY, kBossAlertOutSeconds, above));
    return twoStates("show", true, in, out);
}

std::shared_ptr<const eng::AnimatorController> bannerPopAnimator() {
    static std::shared_ptr<const eng::AnimatorController> kept;
    if (kept) return kept;
    auto pop = std::make_shared<AnimationClip>("Pop", 0.35f, eng::WrapMode::Once);
    scale(*pop, AnimationCurve::polyline({{0, 0.3f}, {0.22f, 1.1f}, {0.35f, 1}}));
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{pop->name(), pop, 1}};
    layer.defaultState = pop->name();
    c->layers.push_back(std::move(layer));
    kept = c;
    return kept;
}

}  // namespace content
