// The executable's command line as a player or a script types it: every bad option ends the game at
// once with status 2 and one line naming the option, before anything on disk is touched; a
// screenshot replaces an older file only once it is written; and a second copy of the game on the
// same data folder refuses to start.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using namespace std::chrono_literals;

constexpr const char* kForever = "9223372036854775807";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool hasControlCharacters(const std::string& line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The folder `dir` read-only for this process and what it starts: permission bits do not stop root,
// a read-only mount does.
bool readOnlyForMe(const fs::path& dir) {
    if (::geteuid() != 0) return ::chmod(dir.c_str(), 0555) == 0;
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

class CommandLineTest : public ::testing::Test {
protected:
    fs::path data() const { return dir.path() / "data"; }
    testing_support::TempDir dir;
};

// A bad option, and the folder as the test leaves it for the run.
struct BadOption {
    const char* what;
    const char* option;  // the option the message must name
    std::vector<std::string> (*args)(const fs::path& dir);
    bool (*beforeStart)(const fs::path& dir);  // in the game's process, before it starts
};

void PrintTo(const BadOption& b, std::ostream* os) {
    *os << b.what;
}

class BadOptionTest : public CommandLineTest, public ::testing::WithParamInterface<BadOption> {};

TEST_P(BadOptionTest, EndsAtOnceWithOneLineNamingTheOption) {
    const BadOption& bad = GetParam();
    std::vector<std::string> args = bad.args(dir.path());
    // A run that is not stopped by its options would never end.
    for (const auto& [option, value] : {std::pair<std::string, std::string>{"--frames", kForever},
                                        {"--data-dir", data().string()},
                                        {"--headless", ""}}) {
        if (std::find(args.begin(), args.end(), option) != args.end()) continue;
        args.push_back(option);
        if (!value.empty()) args.push_back(value);
    }
    const fs::path folder = dir.path();
    GameProcess game(args, {}, [&] { return !bad.beforeStart || bad.beforeStart(folder); });
    ASSERT_TRUE(game.wait(60s)) << "the run started: the option was not checked up front";
    if (game.exitCode() == GameProcess::kCannotPrepare) GTEST_SKIP() << "this machine cannot make the case";
    EXPECT_EQ(game.exitCode(), 2) << "signal " << game.signal() << ": " << game.errors();
    const auto lines = linesOf(game.errors());
    ASSERT_EQ(lines.size(), 1u) << game.errors();
    EXPECT_EQ(lines[0].rfind(std::string("bowstring: ") + bad.option + ":", 0), 0u) << lines[0];
    EXPECT_FALSE(hasControlCharacters(lines[0])) << lines[0];
    EXPECT_FALSE(fs::exists(data())) << "the data folder was made before the options were checked";
}

std::vector<std::string> longName(const fs::path& dir) {
    return {"--screenshot", (dir / (std::string(300, 'a') + ".png")).string()};
}
std::vector<std::string> symlinkLoop(const fs::path& dir) {
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    return {"--screenshot", (dir / "loop-a" / "shot.png").string()};
}
std::vector<std::string> noPermission(const fs::path& dir) {
    fs::create_directory(dir / "locked");
    return {"--screenshot", (dir / "locked" / "shot.png").string()};
}
bool lockFolder(const fs::path& dir) {
    return readOnlyForMe(dir / "locked");
}
std::vector<std::string> aFolder(const fs::path& dir) {
    return {"--screenshot", dir.string()};
}
std::vector<std::string> noSuchFolder(const fs::path& dir) {
    return {"--screenshot", (dir / "missing" / "shot.png").string()};
}
std::vector<std::string> emptyScreenshot(const fs::path&) {
    return {"--screenshot", ""};
}
std::vector<std::string> framesPast64Bits(const fs::path&) {
    return {"--frames", "18446744073709551616"};
}
std::vector<std::string> framesFarPast64Bits(const fs::path&) {
    return {"--frames", "99999999999999999999"};
}
std::vector<std::string> framesNegative(const fs::path&) {
    return {"--frames", "-1"};
}
std::vector<std::string> framesNotDecimal(const fs::path&) {
    return {"--frames", "0x10"};
}
std::vector<std::string> emptyDataDir(const fs::path&) {
    return {"--data-dir", ""};
}
std::vector<std::string> controlCharactersInScene(const fs::path&) {
    return {"--scene", "Start\x1b[2J\nScene\r"};
}
std::vector<std::string> controlCharactersInAds(const fs::path&) {
    return {"--ads", "\x07ready"};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptionTest,
    ::testing::Values(BadOption{"ScreenshotNameTooLong", "--screenshot", longName, nullptr},
                      BadOption{"ScreenshotThroughASymlinkLoop", "--screenshot", symlinkLoop, nullptr},
                      BadOption{"ScreenshotWithoutPermission", "--screenshot", noPermission, lockFolder},
                      BadOption{"ScreenshotOnAFolder", "--screenshot", aFolder, nullptr},
                      BadOption{"ScreenshotInAMissingFolder", "--screenshot", noSuchFolder, nullptr},
                      BadOption{"ScreenshotEmpty", "--screenshot", emptyScreenshot, nullptr},
                      BadOption{"FramesPast64Bits", "--frames", framesPast64Bits, nullptr},
                      BadOption{"FramesFarPast64Bits", "--frames", framesFarPast64Bits, nullptr},
                      BadOption{"FramesNegative", "--frames", framesNegative, nullptr},
                      BadOption{"FramesNotDecimal", "--frames", framesNotDecimal, nullptr},
                      BadOption{"DataDirEmpty", "--data-dir", emptyDataDir, nullptr},
                      BadOption{"SceneWithControlCharacters", "--scene", controlCharactersInScene, nullptr},
                      BadOption{"AdsWithControlCharacters", "--ads", controlCharactersInAds, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// A start that fails keeps the older picture where it was; a run that ends replaces it whole.
TEST_F(CommandLineTest, AScreenshotReplacesAnOlderFileOnlyOnceWritten) {
    const fs::path shot = dir.path() / "shot.png";
    writeFile(shot, "an older picture");
    {
        GameProcess game({"--frames", "2", "--screenshot", shot.string(), "--data-dir", data().string()},
                         {"SDL_VIDEODRIVER=no-such-driver"});
        ASSERT_TRUE(game.wait());
        EXPECT_EQ(game.exitCode(), 2) << game.errors();
        EXPECT_NE(game.errors().find("bowstring: cannot start"), std::string::npos) << game.errors();
        EXPECT_EQ(readFile(shot), "an older picture");
    }
    GameProcess game(
        {"--headless", "--frames", "2", "--screenshot", shot.string(), "--data-dir", data().string()});
    ASSERT_TRUE(game.wait());
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_EQ(readFile(shot).substr(0, 8), "\x89PNG\r\n\x1a\n");
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

// A second copy of the game on the folder of a running one refuses to start, saying which folder; once
// the first is gone, the folder is free again and the save whole.
TEST_F(CommandLineTest, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    auto first = std::make_unique<GameProcess>(
        std::vector<std::string>{"--headless", "--frames", kForever, "--data-dir", data().string()});
    // The folder is locked before the store opens, so a store on disk means the lock is taken.
    for (int i = 0; i < 600 && !fs::exists(data() / "preferences.db"); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(data() / "preferences.db"));

    GameProcess second({"--headless", "--frames", "2", "--data-dir", data().string()});
    ASSERT_TRUE(second.wait());
    EXPECT_EQ(second.exitCode(), 2);
    const auto lines = linesOf(second.errors());
    ASSERT_EQ(lines.size(), 1u) << second.errors();
    EXPECT_NE(lines[0].find("another copy"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(data().string()), std::string::npos) << "the line names the folder: " << lines[0];
    EXPECT_FALSE(first->wait(0ms)) << "the first copy plays on";

    first.reset();  // killed, as a crash or the task manager would
    GameProcess third({"--headless", "--frames", "2", "--data-dir", data().string()});
    ASSERT_TRUE(third.wait());
    EXPECT_EQ(third.exitCode(), 0) << third.errors();
    EXPECT_EQ(third.errors().find("[error]"), std::string::npos) << third.errors();
}

}  // namespace
