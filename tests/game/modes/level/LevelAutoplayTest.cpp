// The built-in player in the level mode: it plays a level to its end with real shots, reports it,
// and goes on as a player would, to the next level after a win and the same one after a loss.
#include <regex>
#include <string>
#include <vector>

#include "game/modes/level/LevelAutoplay.hpp"
#include "tests/game/modes/level/LevelMatchTest.hpp"

namespace level_test {

namespace {

TEST_F(LevelMatchTest, AutoplayGoesOnToTheNextLevelAfterAWinAndRetriesAfterALoss) {
    eng::GameObject& o = make("Autoplay");
    std::vector<std::string> lines;
    o.add<game::LevelAutoplay>().report = [&lines](const std::string& line) { lines.push_back(line); };
    eng::keepAcrossLoads(o);
    loadLevel(0);
    ASSERT_TRUE(stepUntil([&] { return lines.size() >= 3; }, 60 * 60 * 10))
        << lines.size() << " levels ended";

    const std::regex form(
        R"(level (\d+): (win|lost|restarted), score (\d+), kills (\d+), headshots (\d+), \d+\.\d s)");
    int expected = 1;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, form));
        EXPECT_EQ(std::stoi(m[1]), expected);
        const bool won = m[2] == "win";
        if (won) {
            EXPECT_EQ(std::stoi(m[4]), game::LevelList::at(expected - 1).NumberOfBot + 1)
                << "a win fells the boss";
        }
        EXPECT_GE(std::stoi(m[3]), std::stoi(m[4]));
        expected += won ? 1 : 0;
    }
    // It carries on: the next level is under way.
    ASSERT_TRUE(stepUntil([&] { return game::LevelPlayingSceneController::i && match().playing; }, 300));
    EXPECT_EQ(game::LevelPlayingSceneController::Level->Index + 1, expected);
}

}  // namespace

}  // namespace level_test
