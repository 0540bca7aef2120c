#pragma once
// Runs a piece of a test in a forked child, for what must not reach the test process: a lowered
// resource limit, a private mount, a process that has to die.
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

namespace testing_support {

/// Runs `work` in a child and hands back what it returned; nullopt when the child died before.
/// The result travels through a pipe, so it is a plain struct.
template <class Work>
auto inChild(Work work) -> std::optional<decltype(work())> {
    using Result = decltype(work());
    static_assert(std::is_trivially_copyable_v<Result>);
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        const Result result = work();
        const bool sent = ::write(fds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    Result result;
    const bool got = ::read(fds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!got) return std::nullopt;
    return result;
}

}  // namespace testing_support
