/*
 * Drives audio sources and the audio system frame by frame and reads the outcome from the null
 * backend's channel records, so no sound device is needed. Channels come in three ranges: music
 * tracks first, then the channels for held sounds, then the unreserved ones for one-shots. Volumes
 * from 0 to 1 become whole numbers up to 128 on a channel. The last test uses no engine fixture
 * and checks clip synthesis across a fork.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "support/EngineTest.hpp"
#include "support/InChild.hpp"

using namespace eng;

namespace {

// Headless runs use the null backend: the tests read what would be heard from its accounts.
class AudioTest : public testing_support::EngineTest {
protected:
    // The tone lasts 0.5 s, or 30 frames, and the step counts below rely on that. If the backend
    // is not the null one, the cast gives null and the fatal check ends the test before its body
    // runs.
    void SetUp() override {
        EngineTest::SetUp();
        AudioClip::addSynth("tone", [] { return AudioClip::Pcm(AudioClip::kSampleRate / 2, 1000); });  // 0.5 s
        audio = AudioSystem::current();
        ASSERT_NE(audio, nullptr);
        mixer = dynamic_cast<NullAudioBackend*>(&audio->backend());
        ASSERT_NE(mixer, nullptr);
        source = &make("Speaker").add<AudioSource>();
        source->setClip("tone");
    }
    /// The channel some clip plays on, or -1.
    int channelOf(const std::string& name, int from = 0) const {
        // Passing the channel after a match as the start finds the next one, so two plays of the
        // same clip can be told apart.
        for (int c = from; c < AudioChannels::kTotal; ++c)
            if (mixer->channel(c).playing && mixer->channel(c).clip->name() == name) return c;
        return -1;
    }
    AudioSystem* audio = nullptr;
    NullAudioBackend* mixer = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

// A volume of 0.5 gives 64 of 128. The 0.5 s tone still plays after 29 frames and ends with the
// thirtieth.
TEST_F(AudioTest, HeldSoundPlaysOnASourceChannelForItsLength) {
    source->volume = 0.5f;
    source->play();
    int c = channelOf("tone");
    ASSERT_GE(c, AudioChannels::kMusicTracks);
    EXPECT_LT(c, AudioChannels::kReservedChannels);
    EXPECT_EQ(mixer->channel(c).volume, 64);
    EXPECT_TRUE(source->isPlaying());
    step(29);
    EXPECT_TRUE(source->isPlaying());
    step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(mixer->channel(c).seconds, 0.5f, 1e-4f);
}

// The 120 frames cover four lengths of the tone. Switching the source off ends even a looping
// sound, and switching it on again plays because playOnAwake is set by then.
TEST_F(AudioTest, LoopingSoundGoesOnUntilStoppedOrSwitchedOff) {
    source->loop = true;
    source->play();
    step(120);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->currentClip()->name(), "tone");
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->playOnAwake = true;
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

// Channel volume is 128 x source volume x scale, rounded to nearest: 0.3 x 0.7 gives 26.88 and so
// 27, where cutting off would give 26. Raising the source volume to 1 afterwards changes the sound
// already playing, to 90 for a scale of 0.7.
TEST_F(AudioTest, ChannelVolumeIsRoundedAndFollowsTheSource) {
    struct Case {
        float volume, scale;
        int expected;
    };
    const Case cases[] = {{1, 1, 128}, {0.5f, 1, 64}, {0.8f, 0.5f, 51}, {0.3f, 0.7f, 27}, {0, 1, 0}};
    auto clip = AudioClip::named("tone");
    for (const auto& c : cases) {
        source->volume = c.volume;
        source->playOneShot(clip, c.scale);
        int channel = -1;
        for (int i = AudioChannels::kReservedChannels; i < AudioChannels::kTotal; ++i)
            if (mixer->channel(i).playing) channel = i;
        ASSERT_GE(channel, 0);
        EXPECT_EQ(mixer->channel(channel).volume, c.expected) << c.volume << " x " << c.scale;
        source->volume = 1;
        step();
        EXPECT_EQ(mixer->channel(channel).volume, std::lround(128 * c.scale)) << "follows the source";
        // Forty frames outlast the tone, so the next case finds its own one-shot and not this one.
        step(40);
    }
}

TEST_F(AudioTest, OneShotsOverlapOnUnreservedChannels) {
    source->play();
    auto clip = AudioClip::named("tone");
    source->playOneShot(clip);
    source->playOneShot(clip);
    int first = channelOf("tone", AudioChannels::kReservedChannels);
    int second = channelOf("tone", first + 1);
    EXPECT_GE(first, AudioChannels::kReservedChannels);
    EXPECT_GT(second, first);
    EXPECT_TRUE(source->isPlaying());
}

// One source more than there are channels tries to play. The last gets none: it reports that it is
// not playing, a warning is logged, and the earlier sounds go on.
TEST_F(AudioTest, HeldSoundsBeyondTheSourceChannelsAreDropped) {
    log::Capture capture;
    for (int i = 0; i < AudioChannels::kSourceChannels + 1; ++i) {
        auto& s = make("Crowd").add<AudioSource>();
        s.setClip("tone");
        s.play();
        EXPECT_EQ(s.isPlaying(), i < AudioChannels::kSourceChannels) << i;
    }
    EXPECT_TRUE(capture.contains("busy", log::Level::Warning));
}

// Switching off mutes without stopping, so the channels go on playing and the volumes come back at
// once, before another step. The numbers are 0.7 x 128 = 89.6, rounded to 90, and 0.2 x 128 =
// 25.6, rounded to 26.
TEST_F(AudioTest, MasterSwitchSilencesBothMusicTracks) {
    audio->playMusic(0, AudioClip::named("musicMenu1"), 0.7f);
    audio->playMusic(1, AudioClip::named("musicMatch1"), 0.2f);
    source->play();
    step();
    EXPECT_EQ(mixer->audibleVolume(0), 90);
    EXPECT_EQ(mixer->audibleVolume(1), 26);
    audio->setMasterOn(false);
    step();
    for (int c : {0, 1, channelOf("tone")}) {
        EXPECT_TRUE(mixer->channel(c).playing) << c;
        EXPECT_EQ(mixer->audibleVolume(c), 0) << c;
    }
    audio->setMasterOn(true);
    EXPECT_EQ(mixer->audibleVolume(0), 90);
    EXPECT_EQ(mixer->audibleVolume(1), 26);
}

TEST_F(AudioTest, MusicCrossFadesInRealTime) {
    audio->playMusic(0, AudioClip::named("musicMenu1"), 0.7f);
    audio->playMusic(1, AudioClip::named("musicMatch1"), 0);
    // Game time stands still, yet the fades have to go on. Halfway through their second the tracks
    // are at 0.35 and 0.1.
    Time::setTimeScale(0);
    audio->fadeMusic(0, 0, 1);
    audio->fadeMusic(1, 0.2f, 1);
    step(30);
    EXPECT_NEAR(audio->musicVolume(0), 0.35f, 1e-3f);
    EXPECT_NEAR(audio->musicVolume(1), 0.1f, 1e-3f);
    step(30);
    EXPECT_EQ(mixer->channel(0).volume, 0);
    EXPECT_EQ(mixer->channel(1).volume, 26);
    EXPECT_TRUE(mixer->channel(0).playing);  // a faded-out track keeps looping
}

// The samples depend on the name alone: the same name gives the same sound again, and another name
// a different one.
TEST_F(AudioTest, MissingSoundIsADeterministicPlaceholder) {
    log::Capture capture;
    auto first = AudioClip::named("noSuchSound");
    EXPECT_TRUE(capture.contains("noSuchSound", log::Level::Info));
    EXPECT_GT(first->seconds(), 0);
    EXPECT_LT(first->seconds(), 0.5f);
    EXPECT_EQ(first->samples(), AudioClip::placeholder("noSuchSound"));
    EXPECT_NE(first->samples(), AudioClip::placeholder("anotherSound"));
}

// Tests fork whole games after earlier tests started synthesis that nobody waited for: the child
// cannot wait on its parent's worker thread, so the fork must find the samples already made.
TEST(AudioClipFork, AChildReadsTheSamplesOfAClipItsParentStartedSynthesising) {
    // With no delay the synthesis may be finished before the fork; with 30 ms it is most likely
    // still running. Both orders must give the child all 441 samples.
    for (const int delayMs : {0, 30}) {
        AudioClip clip("slow", [delayMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            return AudioClip::Pcm(441, 7);
        });
        const auto length = testing_support::inChild([&clip] { return clip.samples().size(); });
        ASSERT_TRUE(length.has_value()) << "the child died reading the samples (delay " << delayMs << " ms)";
        EXPECT_EQ(*length, 441u);
    }
}
