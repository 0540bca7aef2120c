// The mixer on SDL's dummy device with clips still being synthesised: a held channel stays silent
// and starts the clip from its beginning once it is made, a one-shot of it is skipped, and a stop
// while it waits keeps it from ever starting.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <future>

#include "engine/audio/MixerAudioBackend.hpp"

namespace {

using eng::AudioChannels;
using eng::AudioClip;

// A clip whose synthesis holds until `open` is set.
std::shared_ptr<const AudioClip> gatedClip(const char* name, std::shared_future<void> open) {
    return std::make_shared<const AudioClip>(name, [open] {
        open.wait();
        return AudioClip::Pcm(AudioClip::kSampleRate, 500);  // 1 s
    });
}

TEST(MixerWait, ClipStillBeingMadePlaysFromItsStartWhenReadyAndNeverBlocks) {
    auto mixer = eng::MixerAudioBackend::open();
    ASSERT_NE(mixer, nullptr);
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    auto music = gatedClip("gated.music", open), cue = gatedClip("gated.cue", open);

    mixer->play(0, music, true, 100);
    mixer->play(1, cue, false, 100);
    mixer->stop(1);
    EXPECT_TRUE(mixer->playing(0));  // held for the clip, so nobody takes it as finished
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_EQ(mixer->playFree(music, 100), -1);
    mixer->poll(1 / 60.0f);
    EXPECT_TRUE(mixer->playing(0));
    EXPECT_EQ(Mix_Playing(0), 0);

    gate.set_value();
    for (const auto& clip : {music, cue}) ASSERT_EQ(clip->samples().size(), std::size_t(AudioClip::kSampleRate));
    ASSERT_TRUE(music->ready() && cue->ready());
    mixer->poll(1 / 60.0f);
    EXPECT_TRUE(mixer->playing(0));
    EXPECT_NE(Mix_Playing(0), 0);
    EXPECT_FALSE(mixer->playing(1));  // stopped while it waited
    EXPECT_EQ(Mix_Playing(1), 0);
    EXPECT_GE(mixer->playFree(cue, 100), AudioChannels::kReservedChannels);
}

}  // namespace
