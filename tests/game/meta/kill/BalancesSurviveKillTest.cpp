// The player's balances and possessions survive the game being killed at any moment: a match played
// by the built-in archer while a script earns, spends and buys is killed (SIGKILL) at seeded moments,
// from its first frames to well into the match and in the middle of writes, and the store it leaves
// opens cleanly and holds, key by key, what was committed or what was being committed, never a part
// of a purchase.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/meta/kill/ChildReport.hpp"
#include "game/meta/kill/Holdings.hpp"
#include "game/meta/kill/Shopper.hpp"
#include "game/meta/kill/StoreWriteLog.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "game/modes/menus/SaveMeMenuController.hpp"
#include "support/TempDir.hpp"

namespace kill_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// 15 January 2023, noon UTC: purchases made in the game and ownership read afterwards agree.
constexpr std::int64_t kNow = 1'673'784'000'000;
/// Frames a game runs at most: far beyond the latest kill, so it is always killed, never done.
constexpr std::int64_t kFrameCap = 20000;
/// How long the watcher waits for a sign of life before it gives up on the games.
constexpr int kPatienceMs = 60000;
/// Games played at once: they mostly wait for the disk.
constexpr std::size_t kParallelGames = 4;

// The game process: the real platform on `dir`, the endless match with the built-in archer, and the
// script; it reports to `fd` until it is killed.
[[noreturn]] void playAndShop(const fs::path& dir, std::uint32_t seed, int fd) {
    reportStoreWrites(fd);
    eng::log::setQuiet(true);
    eng::LocalClock::setOverride(kNow);
    game::SaveMeMenuController::connectionCheckUrl.clear();
    content::registerAll();
    eng::PlatformOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.engine.virtualClock = true;
    options.engine.seed = seed;
    auto platform = eng::Platform::start(options);
    if (!platform) ::_exit(4);
    eng::GameObject& archer = eng::GameObject::create("Autoplay");
    archer.add<game::AutoplayArcher>().report = [](const std::string&) {};
    eng::keepAcrossLoads(archer);
    eng::GameObject& script = eng::GameObject::create("Shopper");
    Shopper& shopper = script.add<Shopper>();
    shopper.fd = fd;
    shopper.seed = seed;
    eng::keepAcrossLoads(script);
    eng::Scenes::loadNow("PlayingScene");
    platform->engine().run(kFrameCap);
    ::_exit(0);
}

// When to kill: while the game starts, at a frame, at the first write after a frame, or at the
// first write of a purchase after a frame (any write once none came for a while); then `delayUs` on.
enum class When { Starting, AtFrame, AtWrite, AtPurchase };

struct KillMoment {
    When when = When::Starting;
    int frame = 0;
    int delayUs = 0;

    std::string text() const {
        static constexpr const char* names[] = {"while starting", "at frame",
                                                "at the first write after frame",
                                                "at the first purchase after frame"};
        // Formatted in one go: g++ 12 at -O3 takes "literal" + std::string for an overlapping copy
        // (-Werror=restrict) and the Release build stops.
        if (when == When::Starting) return fmt::format("{}, +{} us", names[0], delayUs);
        return fmt::format("{} {}, +{} us", names[static_cast<int>(when)], frame, delayUs);
    }
};

// What the watcher learnt from the game's reports.
struct Watch {
    StoreWriteLog store;
    std::optional<Holdings> before, after;  // of the scripted step under way
    std::optional<Holdings> known;          // as read back after the last step, while nothing changed since
    std::vector<std::string> faults;
    bool buying = false;  // the step under way is a purchase
    int frame = -1;
    int steps = 0;
    int writes = 0;

    void take(const Message& m) {
        switch (m.kind) {
            case Report::Frame:
                frame = std::stoi(m.payload);
                break;
            case Report::WriteStarted:
                store.started(m.payload);
                ++writes;
                if (!before) known.reset();  // the match writes on its own
                break;
            case Report::WriteEnded:
                store.ended(m.payload);
                break;
            case Report::OpStarted: {
                const std::size_t bar = m.payload.find('|');
                before = Holdings::parse(m.payload.substr(0, bar));
                after = Holdings::parse(m.payload.substr(bar + 1));
                if (!before || !after) faults.push_back("unreadable step report " + m.payload);
                buying = before && after &&
                         (before->characters != after->characters || before->weapons != after->weapons);
                ++steps;
                break;
            }
            case Report::OpDone:
                known = Holdings::parse(m.payload);
                before.reset();
                after.reset();
                buying = false;
                break;
            case Report::Fault:
                faults.push_back(m.payload);
                break;
        }
    }
};

// Names of the files moved aside as damaged.
std::vector<std::string> asideFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find("-corrupt-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// One game under watch, from its start to its kill: it takes the reports as they come and arms the
// kill when its moment comes.
class WatchedGame {
public:
    WatchedGame(std::uint32_t seed, KillMoment moment)
        : moment_(moment), name_("game " + std::to_string(seed) + ", killed " + moment.text()) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const pid_t watcher = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // A game whose watcher is gone is killed with it, whatever pipes the other games hold.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != watcher) ::_exit(5);
            ::close(fds[0]);
            playAndShop(dir_.path(), seed, fds[1]);
        }
        ::close(fds[1]);
        reader_.emplace(fds[0]);
        if (moment.when == When::Starting) killAt_ = Clock::now() + std::chrono::microseconds(moment.delayUs);
    }

    /// The game's folder.
    const fs::path& dir() const { return dir_.path(); }
    /// The reports, to wait on; -1 once the game is gone and every report was read.
    int fd() const { return reader_ ? reader_->fd() : -1; }
    /// When the kill is due, once armed and not yet done.
    std::optional<Clock::time_point> killAt() const { return killed_ ? std::nullopt : killAt_; }
    /// Which game it is and when it is killed, for messages.
    const std::string& name() const { return name_; }
    /// What the game reported so far.
    const Watch& watch() const { return watch_; }

    /// Reads what came; once the game is gone and all is read, waits for its end.
    void pump() {
        const bool open = reader_->fill();
        while (auto message = reader_->take()) take(*message);
        if (!open) finish();
    }
    /// Kills the game (its last reports are still read by `pump`).
    void kill() {
        ::kill(pid_, SIGKILL);
        killed_ = true;
    }
    /// Whether the game never started.
    bool failedToStart() const { return pid_ < 0 || (!reader_ && !ended_); }
    /// Whether the game is gone and everything it reported was read.
    bool done() const { return ended_; }

private:
    void take(const Message& m) {
        watch_.take(m);
        if (killAt_ || killed_) return;
        const bool write = m.kind == Report::WriteStarted;
        const bool armed = watch_.frame >= moment_.frame;
        bool now = false;
        switch (moment_.when) {
            case When::Starting:
                break;
            case When::AtFrame:
                now = armed;
                break;
            case When::AtWrite:
                now = armed && write;
                break;
            case When::AtPurchase:
                now = armed && write && (watch_.buying || watch_.frame > moment_.frame + kPurchaseWaitFrames);
                break;
        }
        if (now) killAt_ = Clock::now() + std::chrono::microseconds(moment_.delayUs);
    }

    void finish() {
        reader_.reset();
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ended_ = true;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            ADD_FAILURE() << "the game ended on its own, status " << status << ", at frame " << watch_.frame;
    }

    /// Frames to wait for a purchase before any write will do.
    static constexpr int kPurchaseWaitFrames = 900;

    KillMoment moment_;
    std::string name_;
    testing_support::TempDir dir_;
    pid_t pid_ = -1;
    std::optional<ReportReader> reader_;
    std::optional<Clock::time_point> killAt_;
    bool killed_ = false;
    bool ended_ = false;
    Watch watch_;
};

// Opens the killed game's store as the game does and checks it against what the game reported.
void checkStore(const fs::path& dir, const Watch& watch) {
    for (const std::string& fault : watch.faults) ADD_FAILURE() << "the game: " << fault;
    for (const std::string& sql : watch.store.unfollowed()) ADD_FAILURE() << "a write not followed: " << sql;

    eng::log::Capture log;
    auto store = eng::PreferenceStore::open(dir);
    EXPECT_EQ(log.count(eng::log::Level::Error), 0) << log.lines().front().text;
    EXPECT_TRUE(asideFiles(dir).empty()) << asideFiles(dir).front();

    // Every key as committed, or with the commit in flight: whole, never in part.
    std::string mismatches;
    bool matched = false;
    for (const StoreState& outcome : watch.store.outcomes()) {
        const std::vector<std::string> differ = differences(*store, outcome);
        matched = matched || differ.empty();
        mismatches += "\n  either:";
        for (const std::string& d : differ) mismatches += " " + d + ";";
    }
    EXPECT_TRUE(matched) << "the store holds neither the committed state nor the one being committed:"
                         << mismatches;

    // The balances and possessions through the game's own readers: nothing unreadable, nothing lost.
    eng::setStore(std::move(store));
    log.clear();
    const Holdings now = Holdings::read();
    EXPECT_EQ(log.count(eng::log::Level::Error), 0) << log.lines().front().text;
    if (watch.before) {
        EXPECT_TRUE(now == *watch.before || now == *watch.after)
            << "killed during a scripted step, the player holds " << now.text() << ": neither "
            << watch.before->text() << " before it nor " << watch.after->text() << " after it";
    } else if (watch.known) {
        EXPECT_EQ(now.text(), watch.known->text()) << "the last scripted step's result is lost";
    }
    eng::setStore(nullptr);
}

// Plays `moments.size()` games, `parallel` at a time, kills each at its moment and checks its store.
// Returns the scripted steps and the store writes the games reported in all.
std::pair<int, int> playAndKillAll(const std::vector<KillMoment>& moments, std::size_t parallel) {
    std::vector<std::unique_ptr<WatchedGame>> running;
    std::size_t next = 0;
    int steps = 0, writes = 0;
    while (next < moments.size() || !running.empty()) {
        while (running.size() < parallel && next < moments.size()) {
            running.push_back(
                std::make_unique<WatchedGame>(static_cast<std::uint32_t>(next + 1), moments[next]));
            if (running.back()->failedToStart()) {
                ADD_FAILURE() << running.back()->name() << " did not start";
                running.pop_back();
            }
            ++next;
        }
        // Wait for reports, or for the next kill due.
        std::vector<pollfd> fds;
        std::optional<Clock::time_point> due;
        for (const auto& game : running) {
            fds.push_back({game->fd(), POLLIN, 0});
            if (auto at = game->killAt(); at && (!due || *at < *due)) due = at;
        }
        timespec timeout{kPatienceMs / 1000, 0};
        if (due) {
            const auto left = std::max(Clock::duration::zero(), *due - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        }
        const int ready = ::ppoll(fds.data(), fds.size(), &timeout, nullptr);
        if (ready == 0 && !due) {
            ADD_FAILURE() << "the games stopped reporting";
            for (const auto& game : running) game->kill();
        }
        const Clock::time_point now = Clock::now();
        for (std::size_t i = 0; i < running.size(); ++i) {
            WatchedGame& game = *running[i];
            if (fds[i].revents) game.pump();
            if (auto at = game.killAt(); at && *at <= now) game.kill();
        }
        for (auto it = running.begin(); it != running.end();) {
            if (!(*it)->done()) {
                ++it;
                continue;
            }
            SCOPED_TRACE((*it)->name());
            checkStore((*it)->dir(), (*it)->watch());
            steps += (*it)->watch().steps;
            writes += (*it)->watch().writes;
            it = running.erase(it);
        }
    }
    return {steps, writes};
}

TEST(BalancesSurviveKillTest, StoreHoldsTheCommittedOrThePendingWriteAfterAKillAtAnyMoment) {
    eng::log::setQuiet(true);
    eng::LocalClock::setOverride(kNow);
    std::mt19937 rng(20261226);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<KillMoment> moments;
    // While the game starts, in its first frames, then spread over the match; the writes take a
    // few milliseconds each (every commit reaches the disk), so a delay of that order after a write
    // starts lands inside it or between the commits of one step.
    for (int i = 0; i < 2; ++i) moments.push_back({When::Starting, 0, pick(0, 20000)});
    for (int i = 0; i < 2; ++i) moments.push_back({When::AtFrame, pick(0, 40), pick(0, 16000)});
    for (int i = 0; i < 3; ++i) moments.push_back({When::AtFrame, pick(40, 2800), pick(0, 16000)});
    for (int i = 0; i < 3; ++i) moments.push_back({When::AtWrite, pick(40, 2800), pick(0, 4000)});
    for (int i = 0; i < 5; ++i) moments.push_back({When::AtPurchase, pick(20, 600), pick(0, 3000)});
    const auto [steps, writes] = playAndKillAll(moments, kParallelGames);
    // The reports reach the watcher at all (where the kills land is up to the machine).
    EXPECT_GT(steps, 0);
    EXPECT_GT(writes, 0);
    eng::LocalClock::setOverride(std::nullopt);
}

}  // namespace
}  // namespace kill_test
