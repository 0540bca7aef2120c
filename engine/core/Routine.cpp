/*
 * Turns each wait request into an Awaiter and, when the routine suspends, copies it into the Wait
 * of the routine's promise. A condition travels apart, through the single stashedTest slot, so an
 * until must be awaited before another is made.
 */
#include "engine/core/Routine.hpp"

#include <exception>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace eng {

// Returning normally lets the coroutine go on to its final suspend point, so a failed routine ends
// like a finished one and the exception does not reach whoever resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& ex) {
        log::error(fmt::format("A routine failed: {}", ex.what()));
    } catch (...) {
        log::error("A routine failed");
    }
}

namespace wait {

namespace {
// The condition of the `until` being awaited right now.
std::function<bool()> stashedTest;

Awaiter timed(Wait::Kind kind, double now, float t) {
    Awaiter a;
    a.kind = kind;
    a.due = now + (t > 0 ? t : 0);
    // The earliest frame is the next one even for t <= 0: seconds(0) in frame 7 is due at once but
    // gets frame 8.
    a.frame = Time::frameCount() + 1;
    return a;
}
}  // namespace

void Awaiter::await_suspend(Routine::Handle h) {
    Wait& w = h.promise().wait;
    w.kind = kind;
    w.due = due;
    w.frame = frame;
    w.test = kind == Wait::Kind::Condition ? std::move(stashedTest) : nullptr;
    stashedTest = nullptr;
    if (kind == Wait::Kind::EndOfFrame) Engine::current().endOfFrameWaits_ = true;
}

Awaiter seconds(float t) { return timed(Wait::Kind::GameTime, Time::time(), t); }
Awaiter realSeconds(float t) { return timed(Wait::Kind::RealTime, Time::realtimeSinceStartup(), t); }

Awaiter frames(int n) {
    Awaiter a;
    if (n <= 0) {
        a.ready = true;
        return a;
    }
    a.kind = Wait::Kind::Frame;
    a.frame = Time::frameCount() + n;
    return a;
}

Awaiter endOfFrame() {
    Awaiter a;
    a.kind = Wait::Kind::EndOfFrame;
    Engine& e = Engine::current();
    bool pastThisFramesEnd = e.phase() == Phase::EndOfFrame || e.phase() == Phase::SceneLoad;
    a.frame = Time::frameCount() + (pastThisFramesEnd ? 1 : 0);
    return a;
}

Awaiter detail::until(std::function<bool()> test) {
    Awaiter a;
    // An empty test counts as met. When ready is true the routine never suspends, so await_suspend
    // would not run to empty the stash; hence only an unmet test is put there.
    a.ready = !test || test();
    a.kind = Wait::Kind::Condition;
    if (!a.ready) stashedTest = std::move(test);
    return a;
}

Awaiter routine(RoutineHandle handle) {
    std::uint64_t id = handle.id;
    return until([id] { return !Engine::current().routineRunning(id); });
}

}  // namespace wait
}  // namespace eng
