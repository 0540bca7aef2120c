// A level win settled in a game process that is killed (SIGKILL) at each moment of the win's store
// writes in turn: the store then holds the level as it was before the win or as the win leaves it,
// never a part of it (coins paid without the best score, experience without the unlock).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/kill/KilledAtWrite.hpp"
#include "game/meta/progression/UserLevelList.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/modes/menus/SaveMeMenuController.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Everything a win of the first level changes, as stored.
std::string levelState() {
    const eng::PreferenceStore& s = eng::store();
    return fmt::format("LS0 {}, LS1 {}, LastPlayLevel {}, EXP {}, coins {}", s.getInt("LS0", -2),
                       s.getInt("LS1", -2), s.getInt("LastPlayLevel", 0), s.getString("EXP", "0"),
                       game::GamePref::getCoin());
}

// The first level's match on `dir`'s store, about to show its win screen: 900 experience before,
// 6 points (a Golden, the first win: +300, which is a level-up, and 212 coins).
std::unique_ptr<eng::Platform> winReady(const fs::path& dir) {
    content::registerAll();
    eng::PlatformOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.engine.virtualClock = true;
    auto platform = eng::Platform::start(options);
    if (!platform) return nullptr;
    game::UserLevelList::EXP.setValue(900);
    game::UserLevelList::Levels();
    game::LevelPlayingSceneController::Level = game::LevelList::at(0);
    if (!eng::Scenes::loadNow("LevelPlaying")) return nullptr;
    platform->engine().step(3);
    game::LevelPlayingScoreManager& score = *game::LevelPlayingSceneController::i->Score;
    score.KilledStickman = 4;
    score.HeadShot = 2;
    score.Score = 6;
    return platform;
}

// Settles the win in a game process on `dir`, killed at the `moment`-th moment of its store writes;
// whether the kill came before the win was settled.
bool settleKilledAt(const fs::path& dir, int moment) {
    return kill_test::killedAtWrite(
        moment,
        [&] {
            eng::log::setQuiet(true);
            game::SaveMeMenuController::connectionCheckUrl.clear();
            return winReady(dir);
        },
        [] { game::LevelPlayingSceneController::i->GameWinUI->Init({}); });
}

std::string storedIn(const fs::path& dir) {
    eng::log::Capture log;
    eng::setStore(eng::PreferenceStore::open(dir));
    const std::string state = levelState();
    EXPECT_EQ(log.count(eng::log::Level::Error), 0) << log.lines().front().text;
    eng::setStore(nullptr);
    return state;
}

TEST(LevelWinKillTest, KilledAtAnyWriteTheWinIsWholeOrUndone) {
    eng::log::setQuiet(true);
    const std::string before = "LS0 -1, LS1 -2, LastPlayLevel 0, EXP 900, coins 0";
    const std::string after = "LS0 6, LS1 -1, LastPlayLevel 1, EXP 1200, coins 212";
    int moment = 1;
    for (;; ++moment) {
        ASSERT_LT(moment, 100) << "a win of a hundred writes";
        testing_support::TempDir dir;
        const bool killed = settleKilledAt(dir.path(), moment);
        const std::string state = storedIn(dir.path());
        if (!killed) {
            EXPECT_EQ(state, after) << "the win ran to its end";
            break;
        }
        EXPECT_TRUE(state == before || state == after)
            << "killed at moment " << moment << ", the store holds " << state;
    }
    EXPECT_GT(moment, 1) << "the win wrote nothing";
}

}  // namespace
