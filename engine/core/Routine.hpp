#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine when their wait is over.
//
//   eng::Routine blink(eng::Ref<Image> image) {
//       co_await eng::wait::seconds(0.5f);
//       if (image) image->setEnabled(false);
//   }
//   startRoutine(blink(image));
//
// Parameters are copied into the routine, so pass handles and values, never references.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace eng {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, Frame, EndOfFrame, Condition };
    Kind kind = Kind::NextFrame;
    double due = 0;              ///< the clock value to reach, for GameTime and RealTime
    std::int64_t frame = 0;      ///< the earliest frame it may resume in
    std::function<bool()> test;  ///< for Condition
};

/// A routine's coroutine object. Create one by calling a function returning `Routine`, then hand
/// it to `Component::startRoutine`.
class Routine {
public:
    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = other.handle_;
            other.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine (for `stopRoutine` and `wait::routine`).
struct RoutineHandle {
    std::uint64_t id = 0;
    bool isSet() const { return id != 0; }
};

namespace wait {

/// The awaitable behind every wait. It stays trivially destructible (the condition of `until`
/// waits aside, in a one-slot stash, until the routine suspends): g++ 12 can destroy awaiter
/// temporaries of a co_await twice.
struct Awaiter {
    Wait::Kind kind = Wait::Kind::NextFrame;
    double due = 0;
    std::int64_t frame = 0;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame whose game time has reached now + t (stands still at time scale 0).
Awaiter seconds(float t);
/// The same on the real-time clock.
Awaiter realSeconds(float t);
/// Resumes n frames later; n <= 0 does not wait at all.
Awaiter frames(int n);
/// Resumes in the next frame.
inline Awaiter nextFrame() { return frames(1); }
/// Resumes at this frame's end (the next frame's when already there).
Awaiter endOfFrame();
namespace detail {
Awaiter until(std::function<bool()> test);
}
/// Goes on at once when the test holds, else tests once per frame. The test must capture only
/// trivially destructible things (handles, numbers, `this`): g++ 12 destroys temporaries made
/// inside a co_await expression twice, which would release a captured string or shared pointer
/// one time too many.
template <class Test>
Awaiter until(Test test) {
    static_assert(std::is_trivially_destructible_v<Test>,
                  "capture handles or plain values in a wait::until test, not owning objects");
    return detail::until(std::function<bool()>(test));
}
/// Waits until that routine has finished or was stopped.
Awaiter routine(RoutineHandle handle);

}  // namespace wait
}  // namespace eng
