/*
 * Turns drags and wheel turns into movement of the content's anchored position, and lets it glide,
 * spring back or stop at the viewport's edges. The pointer handlers leave their result in that
 * position or in velocity_; lateUpdate then advances the remaining motion, measures a drag's speed
 * and reports movement. Edge distances are found in viewport space and added to anchored positions
 * as they are, which relies on the content's parent being the unscaled viewport.
 */
#include "engine/ui/ScrollRect.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"

namespace eng {
namespace {
// Damps a pull past the edge so that it approaches viewSize but never reaches it: 100 units in a
// 200 unit view give (1 - 1/1.275) * 200, about 43. The sign follows overStretch.
float rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target over about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The step passed the target, so it ends there at rest instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float axis(const Rect& r, int i, bool max) { return i == 0 ? (max ? r.x + r.width : r.x) : (max ? r.y + r.height : r.y); }
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().rectTransform();
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 w : c->worldCorners()) {
        Vec2 p = v->inverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect vr = v->rect();
    // Content smaller than the viewport is padded to its size, split by the pivot. With a 300 high
    // view, 100 high content and pivot y 1, all 200 go below, so a short list rests at the top.
    Vec2 excess{std::max(0.0f, vr.width - (hi.x - lo.x)), std::max(0.0f, vr.height - (hi.y - lo.y))};
    lo -= excess.scaled(c->pivot());
    hi += excess.scaled(Vec2{1, 1} - c->pivot());
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 ScrollRect::offset(Vec2 delta) const {
    Vec2 out;
    if (movementType_ == MovementType::Unrestricted || !view()) return out;
    Rect vr = view()->rect();
    Rect cb = contentBounds();
    cb.x += delta.x;
    cb.y += delta.y;
    bool enabledAxis[2] = {horizontal_, vertical_};
    for (int i = 0; i < 2; ++i) {
        if (!enabledAxis[i]) continue;
        // View 0..100 and content 20..220 give minOffset -20: the gap at the low edge closes by
        // moving back 20. Both edges cannot show a gap, as the bounds are at least as large as the
        // view.
        float minOffset = axis(vr, i, false) - axis(cb, i, false);
        float maxOffset = axis(vr, i, true) - axis(cb, i, true);
        if (minOffset < -0.001f)
            axis(out, i) = minOffset;
        else if (maxOffset > 0.001f)
            axis(out, i) = maxOffset;
    }
    return out;
}

Vec2 ScrollRect::localPointer(Vec2 screen) const {
    Canvas* canvas = gameObject().selfOrAncestors<Canvas>();
    CameraView v = canvas ? canvas->view() : Camera::mainView();
    return view()->inverseTransformPoint(v.screenToWorld(screen).xy());
}

void ScrollRect::moveContent(Vec2 p) {
    RectTransform* c = content_.get();
    if (!horizontal_) p.x = c->anchoredPosition().x;
    if (!vertical_) p.y = c->anchoredPosition().y;
    // Callers have checked that the content exists. Recording the position in written_ keeps
    // lateUpdate from taking this move for a foreign one.
    if (p != c->anchoredPosition()) c->setAnchoredPosition(p);
    written_ = p;
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* v = view();
    if (!v || !content_) return {};
    Rect vr = v->rect(), cb = contentBounds();
    Vec2 out;
    for (int i = 0; i < 2; ++i) {
        float hidden = (i == 0 ? cb.width - vr.width : cb.height - vr.height);
        float shift = axis(vr, i, false) - axis(cb, i, false);
        // Content 500 wide in a 200 wide view hides 300; shifted by 150 it reads 0.5. With nothing
        // hidden the division is skipped and the result is 0 or 1.
        axis(out, i) = hidden <= 0.001f ? (shift > 0.001f ? 1.0f : 0.0f) : shift / hidden;
    }
    return out;
}

// Inverts normalizedPosition by moving the content's low edge to where the target puts it. It
// bypasses moveContent, so a locked axis moves too, and the target is not limited to 0..1.
void ScrollRect::setNormalizedPosition(Vec2 target) {
    RectTransform* v = view();
    RectTransform* c = content_.get();
    if (!v || !c) return;
    Rect vr = v->rect(), cb = contentBounds();
    Vec2 p = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
        float hidden = (i == 0 ? cb.width - vr.width : cb.height - vr.height);
        float wantedMin = axis(vr, i, false) - axis(target, i) * hidden;
        float move = wantedMin - axis(cb, i, false);
        if (std::abs(move) >= 0.01f) {
            axis(p, i) += move;
            axis(velocity_, i) = 0;
        }
    }
    c->setAnchoredPosition(p);
}

void ScrollRect::onBeginDrag(const PointerEventData& e) {
    if (!content_ || !view()) return;
    dragging_ = true;
    velocity_ = {};
    dragStartPointer_ = localPointer(e.position);
    dragStartContent_ = content_->anchoredPosition();
}

void ScrollRect::onDrag(const PointerEventData& e) {
    if (!dragging_ || !content_ || !view()) return;
    // Measured from the drag's start rather than summed per event, so the damping below does not
    // accumulate.
    Vec2 p = dragStartContent_ + (localPointer(e.position) - dragStartPointer_);
    Vec2 off = offset(p - content_->anchoredPosition());
    p += off;
    if (movementType_ == MovementType::Elastic) {
        Rect vr = view()->rect();
        if (off.x != 0) p.x -= rubber(off.x, vr.width);
        if (off.y != 0) p.y -= rubber(off.y, vr.height);
    }
    moveContent(p);
}

void ScrollRect::onEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(const PointerEventData& e) {
    if (!content_ || !view() || dragging_) return;
    Vec2 turn = e.scrollDelta;
    // Turning the wheel towards the user moves a sideways list on to what lies to the right.
    if (horizontal_ && !vertical_ && std::abs(turn.y) > std::abs(turn.x)) turn = {-turn.y, 0};
    if (vertical_ && !horizontal_ && std::abs(turn.x) > std::abs(turn.y)) turn = {0, -turn.x};
    const Vec2 push = Vec2{-turn.x, -turn.y} * scrollSensitivity_;
    // A glide starting at speed v covers about v / ln(1 / rate): 600 at rate 0.135 travels roughly
    // 300 units.
    if (inertia_) {
        velocity_ += push;
        return;
    }
    // Without a glide the content steps as far as the glide would have taken it.
    moveContent(content_->anchoredPosition() + push / std::log(1 / std::max(decelerationRate_, 0.01f)));
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content_.get();
    if (!c || !view()) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 position = c->anchoredPosition();
    // Compared with written_, not lastPosition_: a drag that moved and ended since the last frame
    // must keep its speed for the glide.
    if (hasLast_ && !dragging_ && position != written_) velocity_ = {};  // code moved the content
    Vec2 off = offset({});
    if (!dragging_ && dt > 0 && (off != Vec2{} || velocity_ != Vec2{})) {
        for (int i = 0; i < 2; ++i) {
            float& v = axis(velocity_, i);
            float& pos = axis(position, i);
            if (movementType_ == MovementType::Elastic && axis(off, i) != 0) {
                // The spring starts from the glide's own velocity, so crossing the edge causes no
                // jump in speed.
                pos = smoothDamp(pos, pos + axis(off, i), v, elasticity_, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: 600 falls to
                // 81 after one second at 0.135.
                v *= std::pow(decelerationRate_, dt);
                if (std::abs(v) < 1) v = 0;
                pos += v * dt;
            } else {
                v = 0;
            }
        }
        // The content has not moved yet, so offset gets the planned step and trims it at the edge.
        if (movementType_ == MovementType::Clamped) position += offset(position - c->anchoredPosition());
        moveContent(position);
    }
    if (dragging_ && inertia_ && dt > 0 && hasLast_) {
        Vec2 measured = (c->anchoredPosition() - lastPosition_) / dt;
        // Blends over several frames, about a sixth per frame at 60 fps, so one uneven frame does
        // not decide the release speed.
        velocity_ = Vec2::lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    bool moved = !hasLast_ || c->anchoredPosition() != lastPosition_;
    // Stored before raising the event, so a handler that moves the content is noticed on the next
    // frame.
    lastPosition_ = written_ = c->anchoredPosition();
    hasLast_ = true;
    if (moved) onValueChanged.raise(normalizedPosition());
}

}  // namespace eng
