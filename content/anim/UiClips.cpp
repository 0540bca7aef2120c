/*
 * Supplies the button bounce as a named resource and the open and close animator that popups
 * share. The popup's dim fades by alpha while the window and its shadow scale together, and the
 * bool "show" moves the layer back and forth between the two clips. Controllers are cached by
 * close handler and window path, so popups that agree on both use the same one.
 */
#include "content/anim/UiClips.hpp"

#include <map>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Resources.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

constexpr float openSeconds = 0.25f, closeSeconds = 0.2f;
constexpr float dimAlpha = 0.7f;

void scale(AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.curve(path, ClipProperty::ScaleX, curve).curve(path, ClipProperty::ScaleY, curve);
}

}  // namespace

void registerUiClips() {
    eng::Resources::add<AnimationClip>("Lurch", [] {
        auto clip = std::make_shared<AnimationClip>("Lurch", 0.28f, eng::WrapMode::Once);
        // Dips to 0.88, overshoots to 1.06 and ends at the 1 it began with, so a finished bounce
        // leaves the size unchanged.
        scale(*clip, "", AnimationCurve::polyline({{0, 1}, {0.07f, 0.88f}, {0.17f, 1.06f}, {0.28f, 1}}));
        return clip;
    });
}

std::shared_ptr<const eng::AnimatorController> popupAnimator(const char* closeHandler, const char* window) {
    static std::map<std::string, std::shared_ptr<const eng::AnimatorController>> made;
    // The key joins both arguments, as in "fullyHide|Window", since both are built into the clips.
    // `kept` is a reference to the map's entry, so assigning it below fills the cache. Neither
    // argument may be null.
    auto& kept = made[std::string(closeHandler) + "|" + window];
    if (kept) return kept;
    // A panel's shadow is its sibling (it is drawn first): it scales with the window.
    const std::string shadow = std::string(window) + "Shadow";
    auto open = std::make_shared<AnimationClip>("PopupOpen", openSeconds, eng::WrapMode::Once);
    // The dim reaches 0.7 at 0.2 s, slightly before the window settles at 0.25 s; the close clip
    // starts from these same end values.
    open->curve("", ClipProperty::ColorA, AnimationCurve::linear(0, 0, openSeconds * 0.8f, dimAlpha));
    for (const std::string& path : {std::string(window), shadow})
        scale(*open, path,
              AnimationCurve::polyline({{0, 0.85f}, {openSeconds * 0.7f, 1.04f}, {openSeconds, 1}}));
    auto close = std::make_shared<AnimationClip>("PopupClose", closeSeconds, eng::WrapMode::Once);
    close->curve("", ClipProperty::ColorA, AnimationCurve::linear(0, dimAlpha, closeSeconds, 0));
    for (const std::string& path : {std::string(window), shadow})
        scale(*close, path, AnimationCurve::polyline({{0, 1}, {closeSeconds, 0.85f}}));
    // An empty handler name adds no event; otherwise it fires at 0.2 s, once the dim has faded
    // out.
    if (*closeHandler) close->event(closeSeconds, closeHandler);

    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters.push_back({"show", eng::ParameterType::Bool, 1});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Open", open, 1}, {"Close", close, 1}};
    layer.defaultState = "Open";
    layer.transitions = {{"Open", "Close", {{"show", eng::ConditionMode::IfNot, 0}}, false, 1, 0},
                         {"Close", "Open", {{"show", eng::ConditionMode::If, 0}}, false, 1, 0}};
    c->layers.push_back(std::move(layer));
    kept = c;
    return kept;
}

}  // namespace content
