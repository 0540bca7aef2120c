// The keys that stand in for the item buttons answer in a test build.
#include <gtest/gtest.h>

#include "engine/input/InputScript.hpp"
#include "game/foundation/debug/TestKeys.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "support/EngineTest.hpp"

namespace {

// Scripts a press of one item key at a time, steps the engine and polls game::TestKeys::down after
// each step; without isTest this does not compile.
static_assert(game::GamePref::isTest, "this program is the test build");

class TestKeys : public testing_support::EngineTest {};

TEST_F(TestKeys, TheItemKeysAnswerInTheFrameTheyGoDown) {
    for (eng::Key key : {eng::Key::Q, eng::Key::E, eng::Key::W}) {
        play(eng::InputScript{}.key(0, key));
        bool seen = false;
        // The answer has to come in step one or two, because the last check still reads the third
        // frame and expects false.
        for (int i = 0; i < 3; ++i) {
            step();
            seen = seen || game::TestKeys::down(key);
        }
        EXPECT_TRUE(seen);
        EXPECT_FALSE(game::TestKeys::down(key)) << "only the frame it went down";
    }
}

}  // namespace
