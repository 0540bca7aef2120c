/*
 * Steps a straight blend in fixedUpdate, from range.x in start to range.y in the step that reaches
 * the duration, which also destroys the component.
 */
#include "game/foundation/util/TweenActionFixedUpdate.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"

namespace game {

TweenActionFixedUpdate& TweenActionFixedUpdate::addTweenAction(eng::GameObject& object,
                                                               std::function<void(float)> action, float from,
                                                               float to, float duration) {
    auto& tween = object.add<TweenActionFixedUpdate>();
    tween.action = std::move(action);
    tween.range = {from, to};
    tween.duration = duration;
    return tween;
}

void TweenActionFixedUpdate::start() {
    if (action) action(range.x);
}

void TweenActionFixedUpdate::fixedUpdate() {
    currentTime += eng::Time::fixedDeltaTime();
    // A duration of 0 ends here on the first step, before the division below. From 10 to 20 over 2
    // seconds, an elapsed 0.5 gives 12.5.
    if (currentTime >= duration) {
        if (action) action(range.y);
        eng::destroy(this);
        return;
    }
    if (action) action(range.x + (range.y - range.x) * (currentTime / duration));
}

}  // namespace game
