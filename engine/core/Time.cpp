/*
 * Reads the clocks straight from the current engine, which must exist for all but the constant
 * fixed step.
 */
#include "engine/core/Time.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace eng {

float Time::deltaTime() {
    Engine& e = Engine::current();
    // A fixed step is never scaled: at time scale 0.5 it still reports 1/60, not 1/120.
    return e.inFixedStep_ ? (e.timeScale_ > 0 ? fixedDeltaTime() : 0.0f) : e.deltaTime_;
}
float Time::unscaledDeltaTime() { return Engine::current().unscaledDeltaTime_; }
double Time::time() { return Engine::current().time_; }
double Time::realtimeSinceStartup() { return Engine::current().realTime_; }
std::int64_t Time::frameCount() { return Engine::current().frameCount_; }
float Time::fixedDeltaTime() { return 1.0f / 60.0f; }
float Time::timeScale() { return Engine::current().timeScale_; }

void Time::setTimeScale(float scale) {
    // NaN needs its own test because NaN < 0 is false; infinity passes and is clamped to 100.
    if (std::isnan(scale) || scale < 0) {
        log::error(fmt::format("Time scale {} refused", scale));
        return;
    }
    Engine::current().timeScale_ = scale > 100 ? 100 : scale;
}

}  // namespace eng
