#pragma once
// One running copy of the game per data folder. Two copies would each act on what they read a
// moment ago and overwrite each other's purchases, so a second one is refused. The lock is an
// advisory lock on the folder itself: taking it writes nothing, and a copy that dies lets go.
#include <filesystem>

namespace eng {

class FolderLock {
public:
    /// Locks `dir` (an existing folder) for this process. A file system that cannot lock at all is
    /// logged in one line and counts as locked: refusing to start there would help nobody.
    explicit FolderLock(const std::filesystem::path& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another process holds the folder.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace eng
