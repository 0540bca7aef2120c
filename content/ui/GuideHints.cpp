/*
 * Builds the lessons' hints as small object trees and moves them with looping clips, so no code
 * here runs per frame. Each moving hint makes a holder, adds named pictures under it, writes a
 * clip whose paths are those names, and ends in play(), which attaches the clip and turns pointer
 * hits off. The banner has no clip and calls passPointers() itself. A child's name and its clip
 * paths must change together, or the curve loses its target.
 */
#include "content/ui/GuideHints.hpp"

#include <cmath>
#include <memory>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/GuideSprites.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"

namespace content::ui {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using eng::Color;
using eng::Vec2;

constexpr Vec2 kHandSize{72, 96};
// The fingertip in the hand's picture (96 x 128 pixels), so that it lands on the point shown.
constexpr Vec2 kFingertip{40.0f / 96, 122.0f / 128};
constexpr float kRippleSize = 64;

void scale(AnimationClip& clip, const char* path, const AnimationCurve& curve) {
    clip.curve(path, ClipProperty::ScaleX, curve).curve(path, ClipProperty::ScaleY, curve);
}

eng::Image& hand(eng::GameObject& parent, Vec2 at) {
    eng::Image& h = image(parent, "Hand", guide::hand, Color::white(), ui::at({0.5f, 0.5f}, at, kHandSize));
    // With the pivot on the fingertip, the anchored position is the fingertip's own place, and the
    // press scaling shrinks the hand about that point instead of pulling the finger off it.
    h.rectTransform()->setPivot(kFingertip);
    return h;
}

eng::Image& ripple(eng::GameObject& parent, Vec2 at) {
    return image(parent, "Ripple", sprite::ring, Color::white(),
                 ui::at({0.5f, 0.5f}, at, {kRippleSize, kRippleSize}));
}

void play(eng::GameObject& o, std::shared_ptr<AnimationClip> clip) {
    o.add<eng::Animation>().setDefaultClip(std::move(clip));
    passPointers(o);
}

}  // namespace

// Reaches only the graphics that exist when it is called, so it has to come after the last child
// is added.
void passPointers(eng::GameObject& root) {
    for (eng::Graphic* g : root.descendants<eng::Graphic>(true)) g->setRaycastTarget(false);
}

eng::GameObject& tapHint(eng::GameObject& parent, Vec2 tip) {
    eng::GameObject& o = rect(parent, "TapHint", fill());
    ripple(o, tip);
    hand(o, tip);
    // Down onto the spot, a ripple, back up; 1.3 s a tap.
    constexpr float t = 1.3f;
    auto clip = std::make_shared<AnimationClip>("Tap", t, eng::WrapMode::Loop);
    // Only the height moves; x stays as hand() set it. The first and last keys are equal, so the
    // loop does not jump: with tip.y at 100 the finger goes 70, 100, 100, 70 and rests until 1.3
    // s.
    clip->curve("Hand", ClipProperty::AnchoredY,
                AnimationCurve::polyline(
                    {{0, tip.y - 30}, {0.3f, tip.y}, {0.55f, tip.y}, {0.9f, tip.y - 30}, {t, tip.y - 30}}));
    scale(*clip, "Hand", AnimationCurve::polyline({{0, 1}, {0.3f, 0.9f}, {0.55f, 0.9f}, {0.7f, 1}, {t, 1}}));
    // The ring grows from 0.3 x 64 = 19 units to 1.6 x 64 = 102. Its snap back to 0.3 at the loop
    // falls where the alpha below is 0.
    scale(*clip, "Ripple", AnimationCurve::polyline({{0, 0.3f}, {0.3f, 0.3f}, {0.9f, 1.6f}, {t, 1.6f}}));
    clip->curve("Ripple", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 0}, {0.3f, 0.9f}, {0.9f, 0}, {t, 0}}));
    play(o, clip);
    return o;
}

eng::GameObject& dragHint(eng::GameObject& parent, Vec2 from, Vec2 pull) {
    eng::GameObject& o = rect(parent, "DragHint", fill());
    const Vec2 to = from + pull;
    const float length = pull.length();
    eng::Image& line =
        image(o, "Line", sprite::pill, Color::white().withAlpha(0.6f), at({0.5f, 0.5f}, from, {0, 10}));
    // With the pivot at the left middle, a growing width stretches the line away from `from`, and
    // the turn below swings it about that same point.
    line.rectTransform()->setPivot({0, 0.5f});
    line.transform().setLocalAngle(std::atan2(pull.y, pull.x) * 180 / 3.14159265f);
    image(o, "Start", sprite::ring, Color::white(), at({0.5f, 0.5f}, from, {44, 44}));
    ripple(o, from);
    hand(o, from);
    // Press, pull back along the line, hold, let go; then a pause before the next pull.
    constexpr float press = 0.35f, pulled = 1.45f, hold = 1.8f, gone = 2.15f, t = 2.8f;
    auto clip = std::make_shared<AnimationClip>("Drag", t, eng::WrapMode::Loop);
    // Covers 60% of the way by 0.9 s and the rest by 1.45 s: a 100-unit line is 60 long, then 100.
    // The return to `a` takes 0.01 s just after `gone`, when the hand and the line have faded to
    // 0, so it is not seen.
    auto along = [&](float a, float b) {
        return AnimationCurve::polyline({{0, a},
                                         {press, a},
                                         {(press + pulled) / 2, a + (b - a) * 0.6f},
                                         {pulled, b},
                                         {gone, b},
                                         {gone + 0.01f, a},
                                         {t, a}});
    };
    clip->curve("Hand", ClipProperty::AnchoredX, along(from.x, to.x));
    clip->curve("Hand", ClipProperty::AnchoredY, along(from.y, to.y));
    clip->curve("Hand", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 0}, {0.2f, 1}, {hold, 1}, {gone, 0}, {t, 0}}));
    scale(*clip, "Hand",
          AnimationCurve::polyline(
              {{0, 1.1f}, {press, 0.92f}, {hold, 0.92f}, {hold + 0.15f, 1.05f}, {t, 1.1f}}));
    clip->curve("Line", ClipProperty::SizeDeltaX, along(0, length));
    clip->curve("Line", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 0}, {press, 0.6f}, {hold, 0.6f}, {gone, 0}, {t, 0}}));
    clip->curve("Start", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 0}, {press, 0.9f}, {hold, 0.9f}, {gone, 0}, {t, 0}}));
    scale(*clip, "Ripple",
          AnimationCurve::polyline({{0, 0.3f}, {press, 0.3f}, {press + 0.6f, 1.6f}, {t, 1.6f}}));
    clip->curve("Ripple", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 0}, {press, 0.9f}, {press + 0.6f, 0}, {t, 0}}));
    play(o, clip);
    return o;
}

eng::GameObject& bounceArrow(eng::GameObject& parent, const Place& place, bool pointsDown) {
    eng::GameObject& o = rect(parent, "ArrowHint", place);
    image(o, "Arrow", guide::arrow, look::accent, fill());
    if (pointsDown) o.child("Arrow")->transform().setLocalAngle(180);
    // Keeps the longer part of the swing behind the arrow: pointing up it runs from -14 to 6,
    // pointing down from 14 to -6.
    const float towards = pointsDown ? -1.0f : 1.0f;
    auto clip = std::make_shared<AnimationClip>("Bounce", 0.8f, eng::WrapMode::Loop);
    clip->curve("Arrow", ClipProperty::AnchoredY,
                AnimationCurve::polyline({{0, -14 * towards}, {0.4f, 6 * towards}, {0.8f, -14 * towards}}));
    play(o, clip);
    return o;
}

eng::GameObject& guideBanner(eng::GameObject& parent, std::string_view titleID, std::string_view bodyID,
                             std::string_view picture, const Place& place) {
    eng::GameObject& w = panel(parent, "Window", look::panelDark, place).gameObject();
    // A picture takes a square of the banner's height away from the text. In a 600 x 140 banner
    // the picture is 112 wide, centred 78 from the left edge; the text is 420 wide, centred 70
    // right of the middle, and so runs from 160 to 580.
    const float left = picture.empty() ? 0 : place.size.y;
    if (!picture.empty())
        image(w, "Picture", picture, Color::white(),
              at({0, 0.5f}, {place.size.y / 2 + 8, 0}, {place.size.y - 28, place.size.y - 28}));
    Place title = at({0.5f, 1}, {left / 2, -34}, {place.size.x - left - 40, 44});
    label(w, "Title", titleID, {}, look::fontHeading * 0.8f, look::coin, title);
    Place body = at({0.5f, 0}, {left / 2, 34}, {place.size.x - left - 40, 40});
    label(w, "Body", bodyID, {}, look::fontBody, look::textLight, body);
    passPointers(w);
    return w;
}

}  // namespace content::ui
