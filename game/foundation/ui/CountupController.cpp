/*
 * Adds each frame's time to currentTime in update, while a routine started once rewrites the text
 * every 0.2 s. Both pause on stop but keep running, so resetTime can resume them just by clearing
 * the flag.
 */
#include "game/foundation/ui/CountupController.hpp"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Time.hpp"

namespace game {
namespace {
// Game time: a count-up's text stands still while the game is paused.
eng::Routine refreshLoop(eng::Ref<CountupController> self, float firstDelay) {
    float delay = firstDelay;
    for (;;) {
        co_await eng::wait::seconds(delay);
        if (!self) co_return;
        if (!self->stop && self->text) self->text->setText(CountupController::secondsToString(self->currentTime));
        delay = 0.2f;
    }
}
}  // namespace

void CountupController::resetTime(float latency) {
    stop = false;
    currentTime = latency;
}

std::string CountupController::secondsToString(float time) {
    // Rounded to whole milliseconds first, so 59.9996 shows as 01:00. For 3725.4 s, 62 minutes
    // wrap to 2 and the result is 02:05; negative times give 00:00.
    auto ms = static_cast<std::int64_t>(std::llround(std::max(0.0f, time) * 1000.0));
    return fmt::format("{:02}:{:02}", ms / 60'000 % 60, ms / 1000 % 60);
}

void CountupController::start() {
    startRoutine(refreshLoop(eng::Ref<CountupController>(this), 0));
    if (text) text->setText(secondsToString(currentTime));
}

void CountupController::update() {
    if (!stop) currentTime += useTimeScale ? eng::Time::deltaTime() : eng::Time::unscaledDeltaTime();
}

}  // namespace game
