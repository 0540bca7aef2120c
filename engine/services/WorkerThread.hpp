#pragma once
// A thread of a stand-in's own that runs posted tasks in order, as an outside library's thread
// raises its callbacks.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng::services {

class WorkerThread {
public:
    WorkerThread();
    /// Runs what is still queued, then joins the thread.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues `task` to run on the thread after the ones queued before it; any thread.
    void post(std::function<void()> task);
    /// Blocks until every task posted so far has run (tests, shutdown).
    void drain();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace eng::services
