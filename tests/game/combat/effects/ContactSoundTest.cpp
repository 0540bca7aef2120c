// The knock of a strike, through real contacts: silent at or below the quiet speed, full from the
// loud one on, in proportion between; never again within its period; and a range of no width is
// all or nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/effects/CollisionSoundController.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;

namespace {

class ContactSound : public combat_test::CombatTest {
protected:
    /// A wall at the origin that knocks when struck.
    game::CollisionSoundController& wall(Vec2 range, float period) {
        GameObject& o = target("Wall", {0, 0}, {40, 200});
        auto& knock = o.add<game::CollisionSoundController>();
        knock.AudioSource = o.add<AudioSource>();
        knock.Clip = AudioClip::named("bump");
        knock.ImpactVelocityRange = range;
        knock.MinimumSoundPeriod = period;
        return knock;
    }
    /// A ball flying at the wall's right face at `speed`, without gravity; it goes after the strike.
    void strike(float speed) {
        GameObject& o = make("Ball", &arena());
        o.setLayer(content::layer::ArrowA);
        o.transform().setPosition(
            Vec2{20 + 8 + speed / 60 * 1.5f, 0});  // it meets the wall in the second frame
        auto& body = o.add<Rigidbody2D>();
        body.setGravityScale(0);
        body.setVelocity({-speed, 0});
        o.add<CircleCollider2D>().setRadius(8);
        step(3);
        destroy(o);
    }
    /// The volumes (0..128) of the knocks that began in the last few frames.
    static std::vector<int> fresh() {
        auto& mixer = static_cast<NullAudioBackend&>(AudioSystem::current()->backend());
        std::vector<int> found;
        for (int ch = 0; ch < AudioChannels::kTotal; ++ch)
            if (const auto& c = mixer.channel(ch);
                c.playing && c.clip && c.clip->name() == "bump" && c.seconds < 0.1f)
                found.push_back(c.volume);
        return found;
    }
    /// Lets more than a period of real time pass, so the next strike may sound.
    void wait() { step(45); }
};

TEST_F(ContactSound, TheKnockIsSilentAtTheQuietSpeedFullFromTheLoudOneAndProportionalBetween) {
    wall({100, 500}, 0.5f);
    struct Case {
        float speed;
        int volume;
    };
    const Case cases[] = {{60, 0}, {100, 0}, {300, 64}, {500, 128}, {900, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        wait();
        strike(c.speed);
        EXPECT_EQ(fresh(), std::vector<int>{c.volume});
    }
}

TEST_F(ContactSound, ASecondStrikeWithinThePeriodIsSilent) {
    game::CollisionSoundController& knock = wall({100, 500}, 0.5f);
    wait();
    strike(500);
    ASSERT_EQ(fresh().size(), 1u);
    const float first = knock.lastSoundTime();
    step(6);
    strike(500);  // 0.15 s later
    EXPECT_TRUE(fresh().empty());
    EXPECT_EQ(knock.lastSoundTime(), first) << "a silenced strike does not restart the period";
    wait();
    strike(500);
    EXPECT_EQ(fresh().size(), 1u);
}

TEST_F(ContactSound, ARangeOfNoWidthIsFullAboveItAndSilentElsewhere) {
    wall({300, 300}, 0.5f);
    for (auto [speed, volume] : {std::pair{200.0f, 0}, std::pair{300.0f, 0}, std::pair{400.0f, 128}}) {
        SCOPED_TRACE(speed);
        wait();
        strike(speed);
        EXPECT_EQ(fresh(), std::vector<int>{volume});
    }
}

}  // namespace
