// Particle systems played before they show, played again each time they show, and drops that settle
// on what never moves: the ground and walls, not bodies in motion, triggers or other layers.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "support/EngineTest.hpp"

namespace {

using eng::Vec2;

// Fixture whose helpers only set things up: a system starts when a test calls play() or shows an
// object with playOnAwake set. Times are counted in frames, 60 to a second.
class ParticleSystemTest : public testing_support::EngineTest {
protected:
    /// A system that emits `count` particles at once when played, straight down at 300 units/s.
    eng::ParticleSystem& drops(eng::GameObject& o, int count) {
        auto& ps = o.add<eng::ParticleSystem>();
        ps.playOnAwake = false;
        ps.looping = false;
        ps.duration = 0.1f;
        ps.rateOverTime = 0;
        // The whole burst is due at time 0 of the cycle. A count of 0 lets a test start the system
        // with play() and then place particles by hand with emit().
        ps.bursts = {{0, count}};
        ps.shape.kind = eng::ParticleShape::Kind::Cone;
        ps.shape.direction = -90;
        ps.shape.angle = 0;
        // Equal lower and upper bounds leave no random spread, so tests can compute exact
        // positions and ends of life.
        ps.startSpeed = {300, 300};
        ps.startLifetime = {3, 3};
        return ps;
    }
    /// A box 400 wide whose top is at y = 0.
    eng::GameObject& floor(const char* name, eng::BodyType type, int layer = 0) {
        eng::GameObject& o = make(name);
        o.setLayer(layer);
        o.transform().setPosition(Vec2{0, -50});
        auto& body = o.add<eng::Rigidbody2D>();
        body.setBodyType(type);
        // Without gravity a dynamic floor is not pulled away from under the drops.
        body.setGravityScale(0);
        o.add<eng::BoxCollider2D>().setSize({400, 100});
        return o;
    }
};

TEST_F(ParticleSystemTest, APlayBeforeTheObjectShowsBurstsWhereItShows) {
    eng::GameObject& o = make("Burst");
    o.setActive(false);
    auto& ps = drops(o, 5);
    // With no speed the five stay on their emission point, so the centre of the bounds is exactly
    // that point.
    ps.startSpeed = {0, 0};
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0) << "nothing yet at a place it may still leave";
    o.transform().setPosition(Vec2{200, 100});
    o.setActive(true);
    step();
    ASSERT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(ps.worldBounds().center(), (Vec2{200, 100}));
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysEachTimeTheObjectShowsAgain) {
    eng::GameObject& o = make("Puff");
    o.setActive(false);
    auto& ps = drops(o, 3);
    ps.playOnAwake = true;
    o.setActive(true);
    step();
    EXPECT_EQ(ps.particleCount(), 3);
    // 70 frames outlast the 0.1 s cycle but not the 3 s lifetimes, so the first three particles
    // are still there when the object shows again and the count reaches 3 + 3 = 6.
    step(70);  // the cycle ended
    ASSERT_FALSE(ps.isPlaying());
    o.setActive(false);
    o.setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 6);
}

TEST_F(ParticleSystemTest, AParticleLeavesTheCountAndTheBoundsWhenItsLifeEnds) {
    eng::GameObject& o = make("Sparks");
    auto& ps = drops(o, 0);
    ps.startSpeed = {0, 0};
    ps.play();
    // Three that live long at the origin, one short-lived far off, one in between.
    ps.startLifetime = {2, 2};
    ps.emit(3);
    ps.startLifetime = {0.5f, 0.5f};
    o.transform().setPosition(Vec2{300, 0});
    ps.emit(1);
    ps.startLifetime = {1, 1};
    o.transform().setPosition(Vec2{100, 0});
    ps.emit(1);
    // 29 frames are 0.483 s, just short of the 0.5 s life; two more make 0.517 s. The next 30
    // bring it to 1.017 s, past the 1 s particle but not the three with 2 s.
    step(29);
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(ps.worldBounds().max().x, 300);
    step(2);
    EXPECT_EQ(ps.particleCount(), 4) << "the short-lived one ended after half a second";
    EXPECT_EQ(ps.worldBounds().max().x, 100);
    step(30);
    EXPECT_EQ(ps.particleCount(), 3);
    EXPECT_EQ(ps.worldBounds().max().x, 0);
    ps.startLifetime = {0.5f, 0.5f};
    ps.emit(2);
    EXPECT_EQ(ps.particleCount(), 5) << "ended ones leave room for new ones";
    step(60);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, WithCollisionDropsSettleOnlyInCollidersThatNeverMove) {
    struct Case {
        const char* what;
        eng::BodyType type;
        bool trigger;
        int layer;
        bool settles;
    };
    const Case cases[] = {
        {"static ground", eng::BodyType::Static, false, 0, true},
        {"a moving body", eng::BodyType::Dynamic, false, 0, false},
        {"a trigger", eng::BodyType::Static, true, 0, false},
        {"a layer the drops pass", eng::BodyType::Static, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject& ground = floor("Floor", c.type, c.layer);
        ground.get<eng::BoxCollider2D>()->setTrigger(c.trigger);
        if (c.type == eng::BodyType::Dynamic)
            ground.get<eng::Rigidbody2D>()->setConstraints(eng::BodyConstraints::FreezeAll);
        eng::GameObject& o = make("Blood");
        o.transform().setPosition(Vec2{0, 100});
        auto& ps = drops(o, 4);
        ps.collision = true;
        ps.collisionMask = 1u << 0;
        ps.play();
        step(60);  // 300 units down if nothing holds them
        ASSERT_EQ(ps.particleCount(), 4);
        // Drops fall 5 units a frame, so one that stops on entering lies at most about 5 below the
        // top at 0. One that passes ends near 100 - 300 = -200, clear of the floor's bottom at
        // -100.
        const float lowest = ps.worldBounds().min().y;
        if (c.settles) {
            EXPECT_LT(lowest, 0) << "inside the ground's top";
            EXPECT_GT(lowest, -6) << "stopped where they entered";
        } else {
            EXPECT_LT(lowest, -150);
        }
        eng::destroy(o);
        eng::destroy(ground);
        // Lets the destroyed floor and drops go before the next case builds its own in the same
        // place.
        step();
    }
}

TEST_F(ParticleSystemTest, DropsStillFallingKeepFallingWhenOthersEndAndAreSweptOut) {
    floor("Floor", eng::BodyType::Static);
    eng::GameObject& o = make("Blood");
    auto& ps = drops(o, 0);
    ps.collision = true;
    ps.play();
    // More short-lived ones first than the rest, which end early and are swept out (the others
    // move up in place) while two lie settled on the floor and two still fall beside it.
    ps.startLifetime = {0.2f, 0.2f};
    o.transform().setPosition(Vec2{-500, 102});
    // These five fill slots 0 to 4, the settled pair 5 and 6, the falling pair 7 and 8. After the
    // sweep the four survivors occupy 0 to 3, so whether a drop has settled must move along with
    // it.
    ps.emit(5);
    ps.startLifetime = {3, 3};
    o.transform().setPosition(Vec2{0, 102});
    ps.emit(2);
    o.transform().setPosition(Vec2{500, 102});
    ps.emit(2);
    step(30);
    ASSERT_EQ(ps.particleCount(), 4);
    // The floor spans x from -200 to 200, so the drops at 500 miss it and alone set the lowest
    // point: 102 - 150 = -48 after half a second.
    EXPECT_NEAR(ps.worldBounds().min().y, 102 - 300 * 0.5f, 6) << "the two beside the floor fall on";
    step(30);
    ASSERT_EQ(ps.particleCount(), 4);
    const eng::Rect bounds = ps.worldBounds();
    EXPECT_NEAR(bounds.min().y, 102 - 300 * 1.0f, 6) << "and go on falling after the sweep";
    EXPECT_LT(bounds.max().y, 0) << "the settled two stay inside the floor's top";
    EXPECT_GT(bounds.max().y, -6);
    EXPECT_NEAR(bounds.min().x, 0, 0.01f) << "the short-lived ones are gone";
    EXPECT_NEAR(bounds.max().x, 500, 0.01f);
}

}  // namespace
