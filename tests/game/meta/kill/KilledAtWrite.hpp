#pragma once
// A game process that kills itself (SIGKILL) at a chosen moment of its store writes: the watching
// test then checks what the store it left holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "engine/Platform.hpp"
#include "game/meta/kill/StoreWriteLog.hpp"

namespace kill_test {

/// Forks a game process that runs `prepare` (which starts the platform and sets the scene; null
/// when it failed), then `work`, killing itself at the `moment`-th moment of the store writes made
/// after `prepare` (see `killAtStoreEvent`). Whether the kill came before `work` ended.
template <class Prepare, class Work>
bool killedAtWrite(int moment, Prepare prepare, Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        armStoreKill();
        std::unique_ptr<eng::Platform> platform = prepare();
        if (!platform) ::_exit(4);
        killAtStoreEvent(moment);
        work();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "no game process";
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    return true;
}

}  // namespace kill_test
