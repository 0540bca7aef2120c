#include "game/foundation/util/TextValueCountTo.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

eng::Text* TextValueCountTo::display() {
    if (!text) text = gameObject().get<eng::Text>();
    return text.get();
}

void TextValueCountTo::start() { display(); }

void TextValueCountTo::newValueTo(std::int64_t target, float seconds, float delay) {
    eng::Ref<TextValueCountTo> self(this);
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [self, target, seconds] {
            if (self) self->begin(target, seconds);
        },
        delay));
}

void TextValueCountTo::begin(std::int64_t target, float seconds) {
    eng::Text* t = display();
    if (!t) return;
    auto shown = Parse::tryParseLong(t->text());
    if (!shown) return;
    time = 0;
    duration = seconds;
    valueTo = target;
    currentCountTime = 0;
    currentValue = static_cast<double>(*shown);
}

void TextValueCountTo::show(double value) {
    if (eng::Text* t = display()) t->setText(std::to_string(static_cast<std::int64_t>(std::trunc(value))));
}

void TextValueCountTo::update() {
    const auto target = static_cast<double>(valueTo);
    if (currentValue == target) return;
    if (currentValue > target || time >= duration) {
        // Counting down is instant, and so is a count whose time is already up (a zero duration
        // would otherwise never arrive).
        currentValue = target;
        show(target);
        return;
    }
    const float dt = eng::Time::unscaledDeltaTime();
    const float before = time;
    time += dt;
    if (time >= duration) {
        currentValue = target;
        show(target);
        return;
    }
    // The remaining distance at an even rate over the time that was left before this step; using
    // the time after it would overshoot the target.
    currentValue += (target - currentValue) * std::min(1.0f, dt / (duration - before));
    currentCountTime += dt;
    if (currentCountTime > countDeltaTime) {
        currentCountTime -= countDeltaTime;
        show(currentValue);
    }
}

}  // namespace game
