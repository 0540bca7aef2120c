#pragma once
// The flight of a skill's effect (a bullet, a thread): a value from 0 to 1 over its duration in
// game time, on the effect's own object, stepping and arriving only while the effect lives.
#include "engine/core/Ref.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

/// Starts the flight of `effect`: `step` takes each value, `arrive` runs at the end.
template <class T>
TweenAction& effectFlight(T& effect, float duration, void (T::*step)(float), void (T::*arrive)()) {
    eng::Ref<T> self(effect);
    TweenAction& flight = TweenAction::addTweenAction(
        effect.gameObject(),
        [self, step](float v) {
            if (T* e = self.get()) (e->*step)(v);
        },
        {0, 1}, duration);
    flight.onFinish = [self, arrive] {
        if (T* e = self.get()) (e->*arrive)();
    };
    return flight;
}

}  // namespace game
