#pragma once
// A second process holding the write lock of a store's file, as another program on the same data
// folder would: it takes the lock, holds it for a while or until released, then lets it go.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace testing_support {

class StoreLockHolder {
public:
    /// Returns once the child holds the lock of `file` (see held). With `holdFor`, the child lets
    /// go by itself after that long; otherwise it holds on until `release`.
    explicit StoreLockHolder(const std::filesystem::path& file,
                             std::chrono::milliseconds holdFor = std::chrono::milliseconds::max())
        : untilReleased_(holdFor == std::chrono::milliseconds::max()) {
        int down[2], up[2];
        if (::pipe(down) != 0) return;
        if (::pipe(up) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(down[1]);
            ::close(up[0]);
            hold(file, holdFor, down[0], up[1]);
        }
        ::close(down[0]);
        ::close(up[1]);
        toChild_ = down[1];
        fromChild_ = up[0];
        char state = 0;
        held_ = ::read(fromChild_, &state, 1) == 1 && state == 'H';
    }
    ~StoreLockHolder() {
        release();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    StoreLockHolder(const StoreLockHolder&) = delete;
    StoreLockHolder& operator=(const StoreLockHolder&) = delete;

    /// Whether the child took the lock.
    bool held() const { return held_; }

    /// Returns once the child let go of the lock.
    void release() {
        if (toChild_ < 0) return;
        // A child holding for a set time reads nothing, and may be gone already.
        const char go = 'R';
        if (!untilReleased_ || ::write(toChild_, &go, 1) == 1) {
            char state = 0;
            (void)::read(fromChild_, &state, 1);
        }
        ::close(toChild_);
        ::close(fromChild_);
        toChild_ = fromChild_ = -1;
    }

private:
    [[noreturn]] static void hold(const std::filesystem::path& file, std::chrono::milliseconds holdFor,
                                  int in, int out) {
        sqlite3* db = nullptr;
        const bool locked = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const char state = locked ? 'H' : 'F';
        if (::write(out, &state, 1) != 1 || !locked) ::_exit(1);
        if (holdFor == std::chrono::milliseconds::max()) {
            char go = 0;
            (void)::read(in, &go, 1);
        } else {
            std::this_thread::sleep_for(holdFor);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        const char released = 'R';
        (void)::write(out, &released, 1);
        ::_exit(0);
    }

    bool untilReleased_;
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    bool held_ = false;
};

}  // namespace testing_support
