/*
 * Drives a callback from a component that advances its own clock in update. addTweenAction stores
 * the settings on a new component, start delivers range.x, and later updates turn elapsed time
 * into a factor and deliver the blended value. Reaching the duration delivers range.y, calls
 * onFinish and destroys the component.
 */
#include "game/foundation/util/TweenAction.hpp"

#include <algorithm>

#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"

namespace game {

TweenAction& TweenAction::addTweenAction(eng::GameObject& object, std::function<void(float)> action, eng::Vec2 range,
                                         float duration, std::optional<eng::AnimationCurve> curve) {
    auto& tween = object.add<TweenAction>();
    tween.action = std::move(action);
    tween.range = range;
    tween.duration = duration;
    tween.curve = std::move(curve);
    return tween;
}

TweenAction& TweenAction::ignoreTimeScale(bool flag) {
    _ignoreTimeScale = flag;
    return *this;
}

void TweenAction::start() {
    if (onStart) onStart();
    if (action) action(range.x);
}

void TweenAction::update() {
    float dt = _ignoreTimeScale ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    if (clampDeltaTime > 0) dt = std::clamp(dt, 0.0f, clampDeltaTime);
    if (dt == 0) return;  // a game-time tween holds still while time is stopped
    currentTime += dt;
    if (currentTime >= duration) {
        // range.y is passed directly, so the end is exact even when a curve does not finish at 1.
        if (action) action(range.y);
        if (onFinish) onFinish();
        eng::destroy(this);
        return;
    }
    float t = currentTime / duration;
    float k = curve ? curve->evaluate(t) : std::clamp(t, 0.0f, 1.0f);
    if (action) action(range.x + (range.y - range.x) * k);
}

void TweenAction::onDestroy() {
    if (onDestroyAction) onDestroyAction();
}

}  // namespace game
