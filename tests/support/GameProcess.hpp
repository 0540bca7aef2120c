#pragma once
// The game's executable run as a player would start it: its own process, its arguments, what it
// writes to the error stream and how it ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class GameProcess {
public:
    /// The exit status a `beforeStart` hook gives when it cannot make what the test needs.
    static constexpr int kCannotPrepare = 99;

    /// Starts the game with `args` under the test environment (no display, no sound), with `env`
    /// entries ("NAME=value") set on top. `beforeStart` runs in the new process before the game does;
    /// returning false ends it with kCannotPrepare.
    explicit GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                         const std::function<bool()>& beforeStart = {}) {
        int err[2];
        if (::pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(err[1], STDERR_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            if (beforeStart && !beforeStart()) ::_exit(kCannotPrepare);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
            ::setenv("SDL_AUDIODRIVER", "dummy", 0);
            for (const std::string& entry : env) ::putenv(const_cast<char*>(entry.c_str()));
            std::vector<char*> argv{const_cast<char*>(BOWSTRING_EXE)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(BOWSTRING_EXE, argv.data());
            ::_exit(127);
        }
        ::close(err[1]);
        err_ = err[0];
    }
    ~GameProcess() {
        kill();
        if (err_ >= 0) ::close(err_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Waits up to `limit` for the game to end, reading its error stream; false when it still runs.
    bool wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!ended_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{err_, POLLIN, 0};
            if (err_ >= 0 && ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 50))) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(err_, buffer, sizeof buffer);
                if (n > 0) errors_.append(buffer, static_cast<std::size_t>(n));
                if (n == 0) {
                    ::close(err_);
                    err_ = -1;
                }
            } else if (err_ < 0) {
                ::usleep(10000);
            }
            int status = 0;
            if (err_ < 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                status_ = status;
            }
        }
        return true;
    }
    /// Ends the game at once (SIGKILL) if it still runs.
    void kill() {
        if (pid_ <= 0 || ended_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        ended_ = true;
    }

    /// The exit status; -1 when it was ended by a signal (see signal).
    int exitCode() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }
    /// The signal that ended it, 0 when it exited.
    int signal() const { return WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }
    /// Everything it wrote to its error stream so far.
    const std::string& errors() const { return errors_; }

private:
    pid_t pid_ = -1;
    int err_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string errors_;
};

}  // namespace testing_support
