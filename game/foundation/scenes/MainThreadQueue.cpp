/*
 * Passes actions between threads through a locked deque: each is moved out under the lock and run
 * after the lock is released.
 */
#include "game/foundation/scenes/MainThreadQueue.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace game {

void MainThreadQueue::Enqueue(Action action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::optional<MainThreadQueue::Action> MainThreadQueue::take() {
    std::lock_guard lock(mutex_);
    if (actions_.empty()) return std::nullopt;
    Action a = std::move(actions_.front());
    actions_.pop_front();
    return a;
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return actions_.empty();
}

int MainThreadQueue::drain() {
    int taken = 0;
    // The cap ends the loop even if actions keep queueing more: with 10001 waiting, 10000 are
    // taken and one stays.
    while (taken < drainCap) {
        std::optional<Action> a = take();
        if (!a) return taken;
        ++taken;
        // Calling an empty std::function would throw, so it is skipped, though it counts towards
        // the cap.
        if (!*a) continue;
        // A failing action must not stop the ones queued after it.
        try {
            (*a)();
        } catch (...) {
        }
    }
    if (!empty()) eng::log::warn(fmt::format("MainThreadQueue: {} actions this frame, the rest run next frame", drainCap));
    return taken;
}

}  // namespace game
