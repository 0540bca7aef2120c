/*
 * The remaining time and its display run separately: update takes each frame's time off
 * currentTime_, while a routine rewrites the text from it. At zero the finish event is raised and
 * the component destroys itself. The stop flag holds both without ending either.
 */
#include "game/foundation/ui/CountdownController.hpp"

#include <cmath>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "game/foundation/language/FuncStr.hpp"

namespace game {
namespace {
void registerHandlers() {
    static const bool registered = [] {
        eng::Handlers::add("Destroy", &CountdownController::destroyTarget);
        return true;
    }();
    (void)registered;
}

// Rewrites the text every 0.2 s of real time, so it moves even while game time stands still.
eng::Routine refreshLoop(eng::Ref<CountdownController> self, float firstDelay) {
    float delay = firstDelay;
    for (;;) {
        co_await eng::wait::realSeconds(delay);
        if (!self) co_return;
        if (!self->stop && self->text) self->text->setText(CountdownController::secondsToString(self->currentTime()));
        delay = 0.2f;
    }
}
}  // namespace

CountdownController::CountdownController() { registerHandlers(); }
// The remaining time and the skipped frames are left out, so a copy begins unarmed and counts its
// full duration.
CountdownController::CountdownController(const CountdownController& other)
    : Cloneable<CountdownController>(other),
      duration(other.duration),
      useTimeScale(other.useTimeScale),
      onCountFinish(other.onCountFinish),
      text(other.text),
      stop(other.stop) {}

// With a duration of 10 and a latency of 3, 7 seconds remain. A call made before start survives,
// because start fills in only a NaN.
void CountdownController::resetTime(float latency) { currentTime_ = duration - latency; }

std::string CountdownController::secondsToString(float time) { return FuncStr::secondToString(time); }

void CountdownController::destroyTarget(eng::Ref<eng::GameObject> target) { eng::destroy(target.get()); }

void CountdownController::start() {
    if (!text) text = gameObject().get<eng::Text>();
    startRoutine(refreshLoop(eng::Ref<CountdownController>(this), 0));
    if (std::isnan(currentTime_)) currentTime_ = duration;
    if (text) text->setText(secondsToString(currentTime_));
}

void CountdownController::update() {
    // Starting from 2, this skips the first two updates, even while stopped.
    if (jumpFrame_ > 0) {
        // The frames of its creation are not counted (a popup opening costs a long frame).
        --jumpFrame_;
        return;
    }
    if (stop) return;
    currentTime_ -= useTimeScale ? eng::Time::deltaTime() : eng::Time::unscaledDeltaTime();
    if (currentTime_ <= 0) {
        // Raised before the destruction, so listeners run while the component is still there.
        onCountFinish.raise();
        eng::destroy(this);
    }
}

}  // namespace game
