#include "engine/core/Routine.hpp"

#include <exception>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace eng {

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
Awaiter timed(Wait::Kind kind, double now, float t) {
    Awaiter a;
    a.wait.kind = kind;
    a.wait.due = now + (t > 0 ? t : 0);
    a.wait.frame = Time::frameCount() + 1;
    return a;
}
}  // namespace

Awaiter seconds(float t) { return timed(Wait::Kind::GameTime, Time::time(), t); }
Awaiter realSeconds(float t) { return timed(Wait::Kind::RealTime, Time::realtimeSinceStartup(), t); }

Awaiter frames(int n) {
    Awaiter a;
    if (n <= 0) {
        a.ready = true;
        return a;
    }
    a.wait.kind = Wait::Kind::Frame;
    a.wait.frame = Time::frameCount() + n;
    return a;
}

Awaiter endOfFrame() {
    Awaiter a;
    a.wait.kind = Wait::Kind::EndOfFrame;
    Engine& e = Engine::current();
    bool pastThisFramesEnd = e.phase() == Phase::EndOfFrame || e.phase() == Phase::SceneLoad;
    a.wait.frame = Time::frameCount() + (pastThisFramesEnd ? 1 : 0);
    return a;
}

Awaiter until(std::function<bool()> test) {
    Awaiter a;
    a.ready = !test || test();
    a.wait.kind = Wait::Kind::Condition;
    a.wait.test = std::move(test);
    return a;
}

Awaiter routine(RoutineHandle handle) {
    std::uint64_t id = handle.id;
    return until([id] { return !Engine::current().routineRunning(id); });
}

}  // namespace wait
}  // namespace eng
