// Fireworks keep real time: with the game's time stopped a display of one-second periods bursts
// within its first second and then once a second, each burst on the diagonal of its rect with its
// sound, and each burst's copy goes two real seconds later.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/effects/RandomParticle.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;

namespace {

// Builds a display of burst effects, lets it run with the game's clock stopped, and watches frame
// by frame what appears under it. The display's own effects stay inactive, so an active child can
// only be a copy made for a burst. Sounds are counted by polling the mixer's channels after a
// frame.
class Fireworks : public combat_test::CombatTest {
protected:
    /// A display over a 200 x 100 rect whose lower-left corner is at (100, 50).
    GameObject& display(int effects) {
        GameObject& o = make("Display", &arena(), true);
        o.rectTransform()->setSizeDelta({200, 100});
        o.transform().setPosition(Vec2{200, 100});
        for (int i = 0; i < effects; ++i) {
            GameObject& burst = make("Burst" + std::to_string(i), &o, true);
            auto& ps = burst.add<ParticleSystem>();
            ps.looping = false;
            ps.bursts = {{0, 10}};
            ps.useRealTime = true;
            burst.setActive(false);
        }
        auto& fireworks = o.add<game::RandomParticle>();
        fireworks.periodMin = fireworks.periodMax = 1;
        return o;
    }
    // A sound counts only in its first 0.02 s, little more than one frame of 1/60 s, so a caller
    // that polls once a frame and sums the results counts a burst once, not for as long as it
    // rings. The cast needs the null backend to be the current one.
    static int soundsHeard() {
        auto& mixer = static_cast<NullAudioBackend&>(AudioSystem::current()->backend());
        int n = 0;
        for (int ch = 0; ch < AudioChannels::kTotal; ++ch)
            if (const auto& c = mixer.channel(ch);
                c.playing && c.clip && c.clip->name() == "FireWork" && c.seconds < 0.02f)
                ++n;
        return n;
    }
};

TEST_F(Fireworks,
       WithTheGameStoppedTheyBurstOnceARealSecondAlongTheirDiagonalAndEachBurstGoesTwoSecondsLater) {
    // Stopped before the display exists, so anything that still moves must run on real time.
    Time::setTimeScale(0);
    GameObject& o = display(2);
    struct Copy {
        Ref<GameObject> object;
        int born, gone = -1;  // frames
    };
    std::vector<Copy> copies;
    int sounds = 0;
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        step();
        sounds += soundsHeard();
        // Ref turns false once its object is destroyed, which dates the copy's end to this frame.
        for (Copy& c : copies)
            if (!c.object && c.gone < 0) c.gone = frame;
        for (auto& child : o.children()) {
            if (!child->activeSelf() || child->pendingDestroy()) continue;
            if (std::any_of(copies.begin(), copies.end(),
                            [&](const Copy& c) { return c.object.get() == child.get(); }))
                continue;
            copies.push_back({Ref<GameObject>(*child), frame});
            const Vec2 p = child->transform().position().xy();
            // Both fractions along the rect must agree: (150, 75) gives 0.25 and 0.25.
            EXPECT_NEAR((p.x - 100) / 200, (p.y - 50) / 100, 1e-4f) << "on the diagonal";
            EXPECT_EQ(child->get<ParticleSystem>()->particleCount(), 10)
                << "bursting while the game stands still";
        }
    }
    ASSERT_GE(copies.size(), 5u);
    EXPECT_LE(copies[0].born, 61) << "within the first second";
    for (std::size_t i = 1; i < copies.size(); ++i) EXPECT_NEAR(copies[i].born - copies[i - 1].born, 60, 1);
    for (const Copy& c : copies) {
        // A copy born in the last two seconds may still be there when the loop ends; its gone
        // stays -1 and it is not measured.
        if (c.gone >= 0) {
            EXPECT_NEAR(c.gone - c.born, 120, 2);
        }
    }
    EXPECT_EQ(sounds, int(copies.size())) << "one burst sound each";
}

TEST_F(Fireworks, ADisplayWithoutEffectsBurstsNothing) {
    GameObject& o = display(0);
    step(3 * 60);
    EXPECT_EQ(o.childCount(), 0);
}

}  // namespace
