/*
 * Takes an exclusive flock on the folder and keeps the descriptor open for the object's lifetime,
 * since closing it is what releases the lock.
 */
#include "engine/store/FolderLock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.hpp"

namespace eng {

FolderLock::FolderLock(const std::filesystem::path& dir) {
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
    }
    const int error = errno;
    // Only EWOULDBLOCK on an opened folder means another holder; a failed open or other error
    // counts as held.
    held_ = fd_ < 0 || error != EWOULDBLOCK;
    if (held_) {
        log::error(
            fmt::format("data folder {} cannot be locked ({}); another copy of the game would not be noticed",
                        dir, std::strerror(error)));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
