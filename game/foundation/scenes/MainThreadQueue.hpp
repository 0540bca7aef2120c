#pragma once
// Work carried to the main thread: any thread adds actions, the persistent runner drains them.
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace game {

/// A first-in first-out queue of actions. Adding one and taking one out each hold the one lock for
/// that operation only, so an action may add further actions while it runs.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    /// The most actions one drain runs; the rest wait for the next frame.
    static constexpr int drainCap = 10000;

    /// Adds an action (any thread).
    void Enqueue(Action action);
    /// Takes the first action out; none when the queue is empty.
    std::optional<Action> take();
    /// Runs actions in order until the queue is empty or the cap is reached, outside the lock; an
    /// action that throws is dropped and draining goes on. Returns how many were taken.
    int drain();
    /// Whether no action waits.
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};

}  // namespace game
