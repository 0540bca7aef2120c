// The arena's random backdrop: drawn by the table's weights, kept across scene loads until a new one
// is asked for, never the same picture twice in a row, and shown in every arena.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/scenes/DuelArena.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Sprite.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "support/UiTest.hpp"

namespace {
using game::RandomBackgroundController;

// Row order is the table's, not the pictures' numbering: the last weight, 1.8, belongs to
// gameplay.backgroud3, which the table lists in row 5.
const std::vector<float> kWeights{4, 4, 3, 2.6f, 2.6f, 1.8f};
// The sum of kWeights, written out by hand: the expected shares divide by it, so a changed weight
// must change it too.
constexpr float kTotal = 18;

// The controller's last index and its renewal request are static and outlive scenes and tests, so
// both are put back before and after each test; otherwise one test's picture would carry over into
// the next.
class RandomBackgroundTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        reset();
    }
    void TearDown() override {
        reset();
        UiTest::TearDown();
    }
    // An index of -1 stands for no picture drawn yet, which makes the next draw a first one.
    static void reset() {
        RandomBackgroundController::lastbackgroundIndex = -1;
        RandomBackgroundController::renewBackground = false;
    }
    /// The picture the scene's backdrop shows.
    static std::string shown() {
        auto* backdrop = eng::findFirst<RandomBackgroundController>();
        if (!backdrop || !backdrop->image || !backdrop->image->sprite()) return "<none>";
        return backdrop->image->sprite()->name();
    }
    /// Whether `count` draws of `index` out of `draws` agree with probability `p` within five
    /// standard deviations.
    static void expectShare(int count, int draws, float p, int index) {
        // The spread of a share over independent draws. For row 0 of the first draws, p = 4/18 =
        // 0.222 and 18000 draws give sigma 0.0031, so about 4000 hits are expected, give or take
        // 279.
        float sigma = std::sqrt(p * (1 - p) / draws);
        EXPECT_NEAR(float(count) / draws, p, 5 * sigma) << "row " << index;
    }
};

TEST_F(RandomBackgroundTest, TheTableNamesSixPicturesInItsOrderWithTheirWeights) {
    auto table = RandomBackgroundController::table();
    const char* names[] = {"gameplay.backgroud1", "gameplay.backgroud2", "gameplay.backgroud4",
                           "gameplay.backgroud5", "gameplay.backgroud6", "gameplay.backgroud3"};
    ASSERT_EQ(table.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(table[i].ResourcesName, names[i]);
        EXPECT_EQ(table[i].ratio, kWeights[i]);
        auto sprite = table[i].getSprite();
        ASSERT_NE(sprite, nullptr) << names[i];
        EXPECT_EQ(sprite->name(), names[i]);
    }
}

TEST_F(RandomBackgroundTest, FirstDrawsFollowTheWeights) {
    // Fixed seeds make the counts repeatable, so a run cannot fail by chance on one day and pass
    // on the next.
    for (std::uint32_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        eng::Random::seed(seed);
        const int draws = 18000;
        std::vector<int> counts(6);
        for (int i = 0; i < draws; ++i) {
            // Clears the index left by the previous round, so that every round is a first draw
            // over all six rows.
            reset();
            // at() throws on an index outside 0 to 5, where [] would write out of bounds.
            ++counts.at(RandomBackgroundController::choose());
        }
        for (int i = 0; i < 6; ++i) expectShare(counts[i], draws, kWeights[i] / kTotal, i);
    }
}

TEST_F(RandomBackgroundTest, ARedrawNeverRepeatsAndSharesTheRestByWeight) {
    eng::Random::seed(9);
    for (int current = 0; current < 6; ++current) {
        SCOPED_TRACE(current);
        const int draws = 6000;
        std::vector<int> counts(6);
        for (int i = 0; i < draws; ++i) {
            // Both statics are set anew each round, because choose() uses up the request and the
            // row to avoid must stay the same one.
            RandomBackgroundController::lastbackgroundIndex = current;
            RandomBackgroundController::renewBackground = true;
            ++counts.at(RandomBackgroundController::choose());
            EXPECT_FALSE(RandomBackgroundController::renewBackground);
        }
        // Exactly zero, with no tolerance. The other rows share what is left of the total: with
        // row 0 current, 14 remains and row 1 should get 4/14 = 0.286.
        EXPECT_EQ(counts[current], 0);
        for (int i = 0; i < 6; ++i)
            if (i != current) expectShare(counts[i], draws, kWeights[i] / (kTotal - kWeights[current]), i);
    }
}

TEST_F(RandomBackgroundTest, ThePictureStaysAcrossLoadsUntilANewOneIsAsked) {
    // Capturing starts before the load, since the message checked below is logged while the arena
    // comes up.
    eng::log::Capture log;
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(2);
    const int first = RandomBackgroundController::lastbackgroundIndex;
    // Stops here if nothing was drawn, because the index is used on the table next.
    ASSERT_GE(first, 0);
    const std::string picture = shown();
    EXPECT_EQ(picture, RandomBackgroundController::table()[first].ResourcesName);
    EXPECT_TRUE(log.contains("_False", eng::log::Level::Info));
    // Restarts and other arenas keep it.
    for (const char* scene : {"PlayingScene", content::kDuelArena, "PlayingScene"}) {
        ASSERT_TRUE(eng::Scenes::loadNow(scene));
        step(2);
        EXPECT_EQ(shown(), picture) << scene;
        EXPECT_EQ(RandomBackgroundController::lastbackgroundIndex, first);
    }
    // A level screen's request brings a different one at the next arena, once.
    log.clear();
    RandomBackgroundController::renewBackground = true;
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(2);
    EXPECT_TRUE(log.contains("_True", eng::log::Level::Info));
    EXPECT_NE(shown(), picture);
    EXPECT_FALSE(RandomBackgroundController::renewBackground);
    const std::string second = shown();
    // No request is set this time, so a picture that changed again would mean the earlier one had
    // not been used up.
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(2);
    EXPECT_EQ(shown(), second);
}

TEST_F(RandomBackgroundTest, BackdropsStartedInOneSceneShowOnePicture) {
    ASSERT_TRUE(eng::Scenes::loadNow(content::kDuelArena));
    auto& second = make("Second", nullptr, true);
    auto& image = second.add<eng::Image>();
    // The display is assigned before any frame is stepped, so the controller has it when the
    // frames run.
    second.add<RandomBackgroundController>().image = image;
    step(2);
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->name(), shown());
    // Without a picture display it only draws.
    make("Bare").add<RandomBackgroundController>();
    // Nothing is expected afterwards: the check is that these frames run with no image set.
    step(2);
}

}  // namespace
