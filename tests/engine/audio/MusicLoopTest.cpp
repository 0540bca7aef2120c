// The synthesised music loops of the game, made in the background: each is whole bars long, and a
// scene change with a release of unused resources keeps the music player's very clips rather than
// make them again.
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "content/audio/Sounds.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Resources.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "support/UiTest.hpp"

namespace {

class MusicLoopTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        loadScene([](eng::Scene&) {});
        ASSERT_NE(game::BackgroundAudioController::i(), nullptr);  // the music player, kept across loads
    }
};

TEST_F(MusicLoopTest, LoopsAreWholeBarsAndOutliveASceneChange) {
    struct Loop {
        const char* name;
        float bars, bpm;
    };
    const Loop loops[] = {{content::sound::menu1, 4, 110},
                          {content::sound::menu2, 4, 110},
                          {content::sound::match1, 2, 90},
                          {content::sound::match2, 2, 90}};
    std::vector<const eng::AudioClip*> made;
    for (const Loop& loop : loops) {
        auto clip = eng::AudioClip::named(loop.name);
        EXPECT_NEAR(clip->seconds(), loop.bars * 4 * 60 / loop.bpm, 1e-3f) << loop.name;
        EXPECT_TRUE(clip->ready()) << loop.name;
        made.push_back(clip.get());
    }
    loadScene([](eng::Scene&) {});
    step(2);
    eng::Resources::releaseUnused();
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(eng::AudioClip::named(loops[i].name).get(), made[i]) << loops[i].name;
}

}  // namespace
