#include "game/foundation/util/TweenNumber.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"

namespace game {

TweenNumber& TweenNumber::tweenNumber(eng::GameObject& object, float value) {
    auto& n = object.add<TweenNumber>();
    n.param = value;
    n.valueTo = value;
    return n;
}

void TweenNumber::setValueTo(float to, float newDuration) {
    if (newDuration <= 0) {
        param = to;
        newDuration = 0;
    }
    valueTo = to;
    duration = newDuration;
}

void TweenNumber::update() {
    if (duration <= 0) return;
    float delta = eng::Time::deltaTime();
    // With 10 to cover, 1 second left and steps of 0.25, the first step moves 2.5 and the second
    // 7.5 * 0.25 / 0.75 = 2.5 again; the cap stops a long step at the target.
    param += (valueTo - param) * std::min(delta / duration, 1.0f);
    if (onParamChanged) onParamChanged(param);
    duration -= delta;
}

}  // namespace game
