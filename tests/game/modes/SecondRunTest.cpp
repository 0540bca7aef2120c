// A process that starts the game more than once (tests, benchmarks) begins every run as a fresh
// process does: nothing a run leaves in class-wide state steers the next one.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "bench/support/MatchRun.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace {

// What a match of autoplay came to: its backdrop, its score, the next number of the game's random
// sequence (which every draw of the match moved on) and where every body lies.
using Outcome = std::tuple<int, int, int, float, std::vector<float>>;

Outcome playMatch(unsigned seed, int frames) {
    auto run = bench::MatchRun::open(std::nullopt, seed);
    run->loadMatch();
    run->engine().step(frames);
    const game::PlayingSceneController* match = game::PlayingSceneController::i.get();
    std::vector<float> bodies;
    for (const eng::Rigidbody2D* body : eng::findAll<eng::Rigidbody2D>()) {
        const eng::Vec3 at = body->transform().position();
        bodies.insert(bodies.end(), {at.x, at.y});
    }
    return {game::RandomBackgroundController::lastbackgroundIndex, match ? match->score : -1,
            match ? match->atomscore : -1, eng::Random::value(), bodies};
}

TEST(SecondRunTest, AMatchPlaysAlikeAfterOtherRunsInTheProcess) {
    const Outcome first = playMatch(45, 1500);
    ASSERT_GE(std::get<0>(first), 0) << "the match drew no backdrop";
    // Another seed's run between: its backdrop, its draws and its effects' draws stay with it.
    playMatch(4, 1600);
    EXPECT_TRUE(playMatch(45, 1500) == first);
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
