#include "game/foundation/util/FuncGO.hpp"

namespace game {

eng::Routine FuncGO::JumpFrame(std::function<void()> action, int frames) {
    co_await eng::wait::frames(frames);
    action();
}

eng::Routine FuncGO::WaitRoutine(std::function<bool()> condition, std::function<void()> action) {
    // The wait's test must be trivially destructible: it reaches the condition through the frame.
    const std::function<bool()>* test = &condition;
    co_await eng::wait::until([test] { return (*test)(); });
    action();
}

}  // namespace game
