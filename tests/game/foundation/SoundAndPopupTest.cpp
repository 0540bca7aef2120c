// The music player's two tracks and their even real-time fades, the stored sound switch muting
// both, and the question popup answering once with the index of the first button clicked.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/Content.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "game/foundation/scenes/SoundButtonController.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "support/UiTest.hpp"

namespace {

class SoundTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        loadScene([](eng::Scene&) {});
        music = game::BackgroundAudioController::i();
        ASSERT_NE(music, nullptr);
        step(40);  // the start-up fade to the menu mix
    }
    /// What the channel playing a music clip whose name starts so is heard at, 0..128.
    static int heard(const std::string& prefix) {
        auto& backend = static_cast<eng::NullAudioBackend&>(eng::AudioSystem::current()->backend());
        for (int ch = 0; ch < eng::AudioChannels::kTotal; ++ch) {
            const auto& c = backend.channel(ch);
            if (c.playing && c.clip && c.clip->name().rfind(prefix, 0) == 0) return backend.audibleVolume(ch);
        }
        return -1;
    }
    game::BackgroundAudioController* music = nullptr;
};

TEST_F(SoundTest, BothTracksPlayInTheMenuMix) {
    EXPECT_NEAR(music->AudioSource->volume, 0.7f, 1e-4);
    EXPECT_NEAR(music->SilentAudioSource->volume, 0, 1e-4);
    EXPECT_GT(heard("musicMenu"), 0);
    EXPECT_EQ(heard("musicMatch"), 0);  // playing, silent
}

TEST_F(SoundTest, MatchMixFadesInRealTimeFromWhereTheLastFadeStopped) {
    music->EnableSound(false);
    step(12);  // part of the way
    float loudMid = music->AudioSource->volume;
    EXPECT_GT(loudMid, 0.05f);
    EXPECT_LT(loudMid, 0.65f);
    eng::Time::setTimeScale(0);
    music->EnableSound(true);
    step(3);
    // The new fade starts from the half-done volume, not from the match mix's end.
    EXPECT_GT(music->AudioSource->volume, loudMid);
    music->EnableSound(false);
    step(90);
    EXPECT_NEAR(music->AudioSource->volume, 0, 1e-4);
    EXPECT_NEAR(music->SilentAudioSource->volume, 0.2f, 1e-4);
}

TEST_F(SoundTest, FadesRunEvenlyWhateverCurveTheyAreGiven) {
    // The template carries a shape for each direction; the heard fade is a straight line regardless.
    EXPECT_FALSE(music->VolumeUpCurve.empty());
    EXPECT_FALSE(music->VolumeDownCurve.empty());
    music->Enable = false;
    music->UpdateSound(1, eng::AnimationCurve::constant(0));
    step(30);
    EXPECT_NEAR(heard("musicMenu"), 0.35f * 128, 3);
    EXPECT_NEAR(heard("musicMatch"), 0.1f * 128, 3);
    step(32);
    EXPECT_EQ(heard("musicMenu"), 0);
    EXPECT_NEAR(heard("musicMatch"), 0.2f * 128, 1);

    // Back to the menu mix through the template's own curve, over its fade length.
    music->EnableSound(true);
    step(static_cast<int>(music->VolumeUpDuration * 30));
    EXPECT_NEAR(heard("musicMenu"), 0.35f * 128, 3);
    step(static_cast<int>(music->VolumeUpDuration * 30) + 2);
    EXPECT_NEAR(heard("musicMenu"), 0.7f * 128, 1);
    EXPECT_EQ(heard("musicMatch"), 0);
}

TEST_F(SoundTest, SoundSwitchMutesBothTracksAndIsStored) {
    music->EnableSound(false);
    step(90);
    ASSERT_GT(heard("musicMatch"), 0);
    game::SoundButtonController::enableSound(false);
    step(1);
    EXPECT_EQ(heard("musicMenu"), 0);
    EXPECT_EQ(heard("musicMatch"), 0);
    EXPECT_FALSE(game::SoundButtonController::isSoundEnable());
    game::SoundButtonController::enableSound(true);
    step(1);
    EXPECT_GT(heard("musicMatch"), 0);
}

class YesNoPopupTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        loadScene([](eng::Scene&) { content::ui::canvases(); });
        step(1);
    }
    /// The screen point at the centre of an answer button.
    static eng::Vec2 centreOf(const eng::GameObject& o) {
        auto corners = o.rectTransform()->worldCorners();
        eng::Vec2 c = (corners[0] + corners[2]) * 0.5f;
        return c + eng::Vec2{640, 360};
    }
    std::vector<eng::GameObject*> answers(game::YesNoPopup& q) {
        std::vector<eng::GameObject*> out;
        eng::GameObject* row = q.ButtonTemplate->gameObject().parent();
        for (auto& ch : row->children())
            if (ch->activeSelf()) out.push_back(ch.get());
        return out;
    }
};

TEST_F(YesNoPopupTest, ReportsTheFirstClickedIndexOnceThenCloses) {
    struct Case {
        std::vector<int> clicks;  // answer buttons clicked, a frame apart
        int expected;
    };
    for (const Case& c : {Case{{0}, 0}, Case{{1}, 1}, Case{{1, 0}, 1}, Case{{0, 0}, 0}}) {
        SCOPED_TRACE(testing::PrintToString(c.clicks));
        int calls = 0;
        std::optional<int> got;
        auto* q = game::YesNoPopup::ShowPopup("BUY?", "Really?", {"NO", "YES"}, [&](int i) {
            ++calls;
            got = i;
        });
        ASSERT_NE(q, nullptr);
        eng::Ref<eng::GameObject> window(q->gameObject());
        step(20);  // opened
        auto buttons = answers(*q);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[1]->getInChildren<eng::Text>()->text(), "YES");
        eng::InputScript script;
        for (std::size_t k = 0; k < c.clicks.size(); ++k) {
            eng::Vec2 p = centreOf(*buttons[static_cast<std::size_t>(c.clicks[k])]);
            script.mouseDown(static_cast<std::int64_t>(3 * k), p).mouseUp(static_cast<std::int64_t>(3 * k + 1), p);
        }
        play(script);
        step(8);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.expected);
        // The closing animation destroys the window, in real time even with time stopped.
        eng::Time::setTimeScale(0);
        step(30);
        EXPECT_FALSE(window.alive());
        eng::Time::setTimeScale(1);
    }
}

TEST_F(YesNoPopupTest, NoLabelsShowsNoButtonAndNeverAnswers) {
    bool called = false;
    auto* q = game::YesNoPopup::ShowPopup("T", "C", {}, [&](int) { called = true; });
    ASSERT_NE(q, nullptr);
    step(5);
    EXPECT_TRUE(answers(*q).empty());
    EXPECT_FALSE(called);
}

}  // namespace
