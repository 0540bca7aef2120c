// A process that starts the game more than once (tests, benchmarks) begins every run as a fresh
// process does: nothing a run leaves in class-wide state steers the next one.
#include <gtest/gtest.h>

#include <tuple>

#include "bench/support/MatchRun.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace {

// What a match of autoplay came to: its backdrop, its score, and the next number of the game's
// random sequence, which every draw of the match moved on.
using Outcome = std::tuple<int, int, int, float>;

Outcome playMatch(unsigned seed, int frames) {
    auto run = bench::MatchRun::open(std::nullopt, seed);
    run->loadMatch();
    run->engine().step(frames);
    const game::PlayingSceneController* match = game::PlayingSceneController::i.get();
    return {game::RandomBackgroundController::lastbackgroundIndex, match ? match->score : -1,
            match ? match->atomscore : -1, eng::Random::value()};
}

TEST(SecondRunTest, AMatchPlaysAlikeAfterOtherRunsInTheProcess) {
    const Outcome first = playMatch(3, 1500);
    ASSERT_GE(std::get<0>(first), 0) << "the match drew no backdrop";
    // Another seed's run between: its backdrop and its draws stay with it.
    playMatch(8, 600);
    EXPECT_EQ(playMatch(3, 1500), first);
}

TEST(SecondRunTest, EveryRunStartsItsAdService) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto game = bench::MatchRun::open(std::nullopt, 1);
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        game->engine().step(2);
        auto* ads = dynamic_cast<eng::services::LocalAds*>(&eng::services::ads());
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(ads->calls().of("init").size(), 1u);
    }
}

}  // namespace
