#pragma once
// Callbacks held back to the next poll, the way an outside service answers later. Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace eng::services {

class CallQueue {
public:
    /// Runs `call` at the next `run()`.
    void post(std::function<void()> call) { calls_.push_back(std::move(call)); }
    /// Runs the calls posted before; those they post in turn wait for the next run.
    void run() {
        std::vector<std::function<void()>> due = std::move(calls_);
        calls_.clear();
        for (auto& call : due) call();
    }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace eng::services
