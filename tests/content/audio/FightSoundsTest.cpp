// Every sound the game plays is one of ours, never the stand-in blip: each made at its length and
// ending in silence, and a whole endless match (shots, hits, low health, a death, a body falling)
// asking for no other.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/audio/EffectSounds.hpp"
#include "content/audio/FightSounds.hpp"
#include "content/audio/Sounds.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Log.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace {

bool placeholderLogged(const eng::log::Capture& log) {
    return log.contains("a placeholder plays instead", eng::log::Level::Info);
}

class FightSoundsTest : public endless_test::EndlessMatchTest {};

TEST_F(FightSoundsTest, EachSoundIsMadeAtItsLengthAndEndsInSilence) {
    namespace sound = content::sound;
    struct Case {
        const char* name;
        std::optional<float> seconds;  ///< none: only longer than a tenth of a second
    };
    const Case cases[] = {
        {sound::aiming, std::nullopt},
        {sound::shoot, 0.15f},
        {sound::arrowConnect, 0.06f},
        {sound::arrowFlesh, std::nullopt},
        {sound::beHit, std::nullopt},
        {sound::die, std::nullopt},
        // One beat each, so that the loop keeps the heart's rate.
        {sound::heartbeatSlow, 60 / 70.0f},
        {sound::heartbeatFast, 60 / 110.0f},
        {sound::win, std::nullopt},
        {sound::click, 0.025f},
        {sound::ting, std::nullopt},
        {sound::ready, std::nullopt},
        {sound::buy, 0.6f},
        {sound::fireWork, std::nullopt},
        {sound::bump, 0.2f},
        {sound::knock, 0.14f},
    };
    eng::log::Capture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = eng::AudioClip::named(c.name);
        const auto& pcm = clip->samples();
        ASSERT_FALSE(pcm.empty());
        if (c.seconds)
            EXPECT_NEAR(clip->seconds(), *c.seconds, 1.0f / 1000);
        else
            EXPECT_GT(clip->seconds(), 0.1f);
        int loudest = 0;
        for (auto v : pcm) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        EXPECT_GT(loudest, 8000) << "loud enough to hear over the music";
        EXPECT_LT(std::abs(static_cast<int>(pcm.back())), 300) << "no click at the end (or at a loop's seam)";
    }
    EXPECT_FALSE(placeholderLogged(log));
    // A fighter's death is a long groan beside the short grunt of a hit.
    EXPECT_GT(eng::AudioClip::named(sound::die)->seconds(),
              3 * eng::AudioClip::named(sound::beHit)->seconds());
}

TEST_F(FightSoundsTest, AWholeMatchPlaysOnlyOurSounds) {
    eng::log::Capture log;
    eng::GameObject& o = make("Autoplay");
    o.add<game::AutoplayArcher>().report = [](const std::string&) {};
    eng::keepAcrossLoads(o);
    auto& m = startMatch();

    auto& backend = static_cast<eng::NullAudioBackend&>(eng::AudioSystem::current()->backend());
    std::map<std::string, std::shared_ptr<const eng::AudioClip>> heard;
    auto listen = [&] {
        for (int ch = 0; ch < eng::AudioChannels::kTotal; ++ch)
            if (const auto& c = backend.channel(ch); c.playing && c.clip) heard[c.clip->name()] = c.clip;
    };
    // Shots both ways until the player has taken a hit, then low health, then death.
    ASSERT_TRUE(stepUntil(
        [&] {
            listen();
            return m.atomscore >= 1 && heard.contains("behit");
        },
        60 * 120));
    game::HealthController* bar = player()->health.get();
    ASSERT_NE(bar, nullptr);
    bar->currentHealth = 0.2f * bar->maximumHealth;
    bar->UpdateHealthSound();
    step(2);
    listen();
    killPlayer();
    // Until the body has struck the ground.
    stepUntil(
        [&] {
            listen();
            return heard.contains("bump");
        },
        120);

    for (const char* name : {"shoot", "behit", "die", "tim dap 25", "bump"})
        EXPECT_TRUE(heard.contains(name)) << name;
    EXPECT_TRUE(heard.contains("arrowFlesh") || heard.contains("arrowConnect"));
    // Whether asked for first here or earlier in the run, none of them is the stand-in.
    EXPECT_FALSE(placeholderLogged(log));
    for (const auto& [name, clip] : heard)
        EXPECT_FALSE(clip->samples() == eng::AudioClip::placeholder(name)) << name << " is the stand-in";
}

}  // namespace
