// A healthy save that cannot be opened for a passing reason (a full disk, a read-only file, no file
// handles left, a folder in the way of the log) is left exactly as it is: the run goes on in memory,
// from the save's values where they can be read, and the next start finds the save whole.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "support/InChild.hpp"
#include "support/TempDir.hpp"

namespace {

using eng::PreferenceStore;
namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path storeFile(const fs::path& dir) {
    return dir / std::string(PreferenceStore::kFileName);
}
fs::path logFile(const fs::path& dir) {
    return fs::path(storeFile(dir)) += "-wal";
}

int asideFiles(const fs::path& dir) {
    std::error_code ec;
    return static_cast<int>(std::count_if(
        fs::directory_iterator(dir, ec), fs::directory_iterator(),
        [](const auto& e) { return e.path().filename().string().find("-corrupt-") != std::string::npos; }));
}

constexpr int kScore = 4242;
constexpr const char* kCoin = "enciphered coins";

// Writes the save. With `liveLog` the writer dies without closing, so that its commits are still
// in the log (as after a crash), and the shared-memory index is gone as after a restart.
void makeSave(const fs::path& dir, bool liveLog) {
    const pid_t writer = ::fork();
    if (writer == 0) {
        auto s = PreferenceStore::open(dir);
        s->setInt("score", kScore);
        s->setString("coin", kCoin);
        s->setFloat("volume", 0.25f);
        if (liveLog) ::_exit(0);
        s.reset();
        ::_exit(0);
    }
    ::waitpid(writer, nullptr, 0);
    std::error_code ec;
    fs::remove(fs::path(storeFile(dir)) += "-shm", ec);
}

// A private mount table for this child: what it mounts is gone with it.
bool privateMounts() {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

rlim_t liftedLimit = 0;

// Lowers the soft limit of `resource` for this child, keeping the old one for `restoreLimit`.
bool lowerLimit(int resource, rlim_t to) {
    rlimit limit{};
    ::getrlimit(resource, &limit);
    liftedLimit = limit.rlim_cur;
    limit.rlim_cur = to;
    return ::setrlimit(resource, &limit) == 0;
}
void restoreLimit(int resource) {
    rlimit limit{};
    ::getrlimit(resource, &limit);
    limit.rlim_cur = liftedLimit;
    ::setrlimit(resource, &limit);
}

// A way to break the open and to mend it, each run in the child.
struct OpenFault {
    const char* name;
    bool liveLog;         // the save's last commits are still in its log
    bool valuesReadable;  // whether the run can start from the save's values
    // Readies the folder before the save is written; false when this machine cannot.
    bool (*prepare)(const fs::path& dir);
    // Breaks the open; false when this machine cannot.
    bool (*make)(const fs::path& dir);
    void (*lift)(const fs::path& dir);
};

void PrintTo(const OpenFault& f, std::ostream* os) {
    *os << f.name;
}

bool nothingToPrepare(const fs::path&) {
    return true;
}

// A small disk of its own, filled to the last block once the save is on it: the 32 KB index in
// shared memory that an open needs cannot be allocated.
bool smallDisk(const fs::path& dir) {
    return privateMounts() && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") == 0;
}
bool fillDisk(const fs::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
    return true;
}
void emptyDisk(const fs::path& dir) {
    fs::remove(dir / "filler");
}

// The same seen through a file-size limit: no file may grow past the largest one of the save.
bool limitFileSize(const fs::path& dir) {
    std::error_code ec;
    const auto wal = fs::file_size(logFile(dir), ec);
    const rlim_t largest = std::max<rlim_t>(fs::file_size(storeFile(dir)), ec ? 0 : wal);
    if (largest >= 32768) return false;
    ::signal(SIGXFSZ, SIG_IGN);
    return lowerLimit(RLIMIT_FSIZE, largest);
}
void liftFileSize(const fs::path&) {
    restoreLimit(RLIMIT_FSIZE);
}

// The save read-only in a folder that stays writable. The permission bits do not stop root, so
// root gets a read-only mount of the file itself.
bool readOnlyFile(const fs::path& dir) {
    const fs::path file = storeFile(dir);
    if (::geteuid() != 0) return ::chmod(file.c_str(), 0444) == 0;
    return privateMounts() && ::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}
void writableFile(const fs::path& dir) {
    const fs::path file = storeFile(dir);
    if (::geteuid() != 0) {
        ::chmod(file.c_str(), 0644);
    } else {
        ::umount2(file.c_str(), MNT_DETACH);
    }
}

// Every file handle taken: not even the save can be opened.
bool noHandlesLeft(const fs::path&) {
    const int next = ::open("/dev/null", O_RDONLY);
    if (next < 0) return false;
    ::close(next);
    return lowerLimit(RLIMIT_NOFILE, static_cast<rlim_t>(next));
}
void handlesBack(const fs::path&) {
    restoreLimit(RLIMIT_NOFILE);
}

bool folderInTheWayOfTheLog(const fs::path& dir) {
    return fs::create_directory(logFile(dir));
}
void folderOutOfTheWay(const fs::path& dir) {
    fs::remove(logFile(dir));
}

// What the child saw, for the test to judge.
struct Seen {
    bool madeFault = false;
    bool inMemory = false;
    int score = 0;
    bool coinRead = false;
    int errors = 0;
    bool saidUntouched = false;
    bool writeKept = false;  // a write of the run lands (in memory)
    bool saveUnchanged = false;
    int aside = -1;
    bool nextOnFile = false;
    int nextScore = 0;
    bool nextCoinRead = false;
    int nextErrors = -1;
    char firstError[300] = {};
};

Seen openUnder(const OpenFault& fault, const fs::path& dir) {
    Seen seen;
    if (!fault.prepare(dir)) return seen;
    makeSave(dir, fault.liveLog);
    const std::string saveBefore = readFile(storeFile(dir));
    const std::string logBefore = readFile(logFile(dir));
    if (!fault.make(dir)) return seen;
    seen.madeFault = true;
    {
        eng::log::Capture log;
        auto s = PreferenceStore::open(dir);
        seen.inMemory = s->file().empty();
        seen.score = s->getInt("score");
        seen.coinRead = s->getString("coin") == kCoin;
        seen.errors = log.count(eng::log::Level::Error);
        seen.saidUntouched = log.hasError("left as it is");
        if (!log.lines().empty())
            std::strncpy(seen.firstError, log.lines().front().text.c_str(), sizeof seen.firstError - 1);
        seen.writeKept = s->setInt("score", 1) && s->getInt("score") == 1;
    }
    fault.lift(dir);
    seen.saveUnchanged = readFile(storeFile(dir)) == saveBefore && readFile(logFile(dir)) == logBefore;
    seen.aside = asideFiles(dir);
    eng::log::Capture log;
    auto s = PreferenceStore::open(dir);
    seen.nextOnFile = !s->file().empty();
    seen.nextScore = s->getInt("score");
    seen.nextCoinRead = s->getString("coin") == kCoin;
    seen.nextErrors = log.count(eng::log::Level::Error);
    return seen;
}

class StoreOpenFaultTest : public ::testing::TestWithParam<OpenFault> {
protected:
    void SetUp() override { eng::log::setQuiet(true); }
    testing_support::TempDir dir;
};

TEST_P(StoreOpenFaultTest, SaveIsLeftWholeAndReadOnTheNextStart) {
    const OpenFault& fault = GetParam();
    const auto seen = testing_support::inChild([&] { return openUnder(fault, dir.path()); });
    ASSERT_TRUE(seen) << "the child died";
    if (!seen->madeFault) GTEST_SKIP() << "this machine cannot make the fault (no private mounts or limits)";

    EXPECT_TRUE(seen->inMemory);
    EXPECT_TRUE(seen->saidUntouched) << seen->firstError;
    EXPECT_EQ(seen->errors, 1) << "one line says what happened: " << seen->firstError;
    if (fault.valuesReadable) {
        EXPECT_EQ(seen->score, kScore) << "the run starts from the save's values";
        EXPECT_TRUE(seen->coinRead);
    } else {
        EXPECT_EQ(seen->score, 0);
    }
    EXPECT_TRUE(seen->writeKept) << "the run goes on, in memory";
    EXPECT_TRUE(seen->saveUnchanged) << "the save and its log are as they were";
    EXPECT_EQ(seen->aside, 0) << "a healthy save is never moved aside";

    EXPECT_TRUE(seen->nextOnFile);
    EXPECT_EQ(seen->nextScore, kScore) << "the run's own writes never reached the save";
    EXPECT_TRUE(seen->nextCoinRead);
    EXPECT_EQ(seen->nextErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreOpenFaultTest,
    ::testing::Values(OpenFault{"FullDisk", true, true, smallDisk, fillDisk, emptyDisk},
                      OpenFault{"FileSizeLimit", true, true, nothingToPrepare, limitFileSize, liftFileSize},
                      OpenFault{"ReadOnlyFile", false, true, nothingToPrepare, readOnlyFile, writableFile},
                      OpenFault{"NoFileHandlesLeft", false, false, nothingToPrepare, noHandlesLeft,
                                handlesBack},
                      OpenFault{"FolderInTheWayOfTheLog", false, true, nothingToPrepare,
                                folderInTheWayOfTheLog, folderOutOfTheWay}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
