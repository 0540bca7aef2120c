// The projectiles that do more than stick: the snowball shatters once, the tennis ball bounces
// back off what it struck, the grenade blows up where it sticks. Through real flights and contacts.
#include <cmath>

#include "content/templates/ExplosionTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/projectile/SnowWeaponController.hpp"
#include "game/combat/projectile/TennisMirror.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ArrowController;

namespace {

// Sends snowballs, tennis balls and grenades into targets and fighters, then reads what is left of
// them. The usual path is projectileAt, which places a template on the ArrowA layer, then launch,
// then stepUntil, which runs until the projectile's special component is gone. Contact takes
// components off the projectile, so the tests keep its GameObject, or a Ref where that goes too,
// and look the components up again afterwards. Two tests skip the flight and hand contacts
// straight to the code, while those with fighters shoot through shootAt.
class ProjectileVariants : public combat_test::FighterTest {
protected:
    /// A projectile of the named template at a world point, nose at `angle`, on the player's side.
    ArrowController& projectileAt(const char* name, Vec2 at, float angle) {
        GameObject& o = instantiate(*Resources::loadTemplate(name), &arena());
        o.setLayer(content::layer::ArrowA);
        o.transform().setAngle(angle);
        o.transform().setPosition(at);
        return *o.get<ArrowController>();
    }
    /// Launches along +x at `speed`, whatever the nose, with the nose held still.
    void launch(ArrowController& p, float speed) {
        p.torqueScale = 0;
        step();
        p.shot(speed);
        // Written after shot, so this is the velocity the flight begins with even when the nose
        // points elsewhere.
        p.gameObject().get<Rigidbody2D>()->setVelocity({speed, 0});
    }
    static ParticleSystem* burstOf(GameObject& snowball) {
        // A missing child gives null instead of a crash, so callers assert on the result before
        // reading particles.
        GameObject* burst = snowball.child("SnowExploder");
        return burst ? burst->get<ParticleSystem>() : nullptr;
    }
};

}  // namespace

TEST_F(ProjectileVariants, ASnowballShattersOnceOnWhateverItMeetsFirst) {
    // Without gravity the ball stays at y = 0 and meets the target centred there. The near face is
    // at x = 190, about 0.32 s or 19 steps away at 600 a second, well inside the 120 allowed.
    Physics2D::setGravity({0, 0});
    struct Case {
        const char* what;
        bool trigger;  // the thing met is a trigger (a bomb's name on it)
        const char* name;
        int layer;
    };
    const Case cases[] = {
        {"any collision: a wall", false, "Wall", content::layer::Default},
        {"a trigger named like a bomb", true, "SmallBoom", content::layer::Item},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& thing = target(c.name, {200, 0}, {20, 300}, c.layer);
        // A trigger is overlapped instead of collided with, so this case reaches the snowball by
        // the other contact path.
        if (c.trigger) thing.get<Collider2D>()->setTrigger(true);
        ArrowController& ball = projectileAt("Snowball", {0, 0}, 0);
        // Taken before the launch because the controller is removed on contact; ball must not be
        // used after the wait below.
        GameObject& o = ball.gameObject();
        Ref<GameObject> handle(o);
        launch(ball, 600);
        ASSERT_TRUE(stepUntil([&] { return !o.get<game::SnowWeaponController>(); }, 120));
        step();
        EXPECT_EQ(o.get<ArrowController>(), nullptr) << "it flies no more";
        EXPECT_EQ(o.child("Image"), nullptr) << "the ball is gone";
        ParticleSystem* burst = burstOf(o);
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->gameObject().activeInHierarchy());
        EXPECT_GT(burst->particleCount(), 0) << "a puff of snow where it broke";
        EXPECT_EQ(o.layer(), 5);
        EXPECT_EQ(o.parent(), &arena()) << "left standing in the arena";
        // 300 steps at 60 a second. The object may be destroyed by the end of them, so from here
        // on the Ref is asked and not o.
        step(int(5 * 60));
        EXPECT_FALSE(handle) << "gone 5 s later";
        // The next case puts its target in the same place, so this one has to be gone first.
        destroy(thing);
        step();
    }
}

TEST_F(ProjectileVariants, ASnowballHitTwiceInAFrameShattersOnce) {
    Physics2D::setGravity({0, 0});
    ArrowController& ball = projectileAt("Snowball", {0, 0}, 0);
    GameObject& o = ball.gameObject();
    auto& snow = *o.get<game::SnowWeaponController>();
    step();
    // The three contacts arrive with no step between them, so the component is still there for the
    // second and third. It has to remember by itself that it has already shattered.
    snow.beMirror(140, ball, {});
    snow.onCollisionEnter({});
    snow.beMirror(140, ball, {});
    step(3);
    ParticleSystem* burst = burstOf(o);
    ASSERT_NE(burst, nullptr);
    // Compared with the effect's own burst size, so retuning the puff does not break the test;
    // three shatterings would give a multiple of it. The count is read after 3 steps, while the
    // flakes are still alive.
    EXPECT_EQ(burst->particleCount(), burst->bursts.front().count) << "one burst, not three";
}

TEST_F(ProjectileVariants, ASnowballThrownAtAFighterStrikesAndShatters) {
    game::StickmanArcherCharacter& player = place("Snowboy", -300, true);
    game::StickmanArcherCharacter& enemy = place("Bowman", 300, false);
    step();
    float full = enemy.health->currentHealth;
    shootAt(player, centreOf(enemy, "BackBone_BBB"));
    ASSERT_TRUE(stepUntil([&] { return enemy.health->currentHealth < full; }, 180));
    EXPECT_EQ(enemy.health->currentHealth, full - 140);
    step(3);
    // A component still found must at least have shattered; the check after the loop is stricter
    // and wants none left.
    for (game::SnowWeaponController* s : findAll<game::SnowWeaponController>(true))
        EXPECT_TRUE(s->shattered()) << "no snowball flies on";
    EXPECT_TRUE(findAll<game::SnowWeaponController>(true).empty()) << "the shattered one let go of its part";
}

TEST_F(ProjectileVariants, ATennisBallMirrorsTheContactOnTheNormalWithItsAxesSwapped) {
    struct Case {
        Vec2 normal, relative;
        float gravityScale;
        Vec2 expected;
    };
    // v = relative x 0.07 x gravity scale; the mirror line is (n.y, n.x).
    const Case cases[] = {
        {{1, 0}, {100, 50}, 1, {7, -3.5f}},             // mirrored on (0, 1): the vertical flips
        {{0, 1}, {100, 50}, 1, {-7, 3.5f}},             // mirrored on (1, 0): the horizontal flips
        {{1, 0}, {100, 50}, 0.4f, {2.8f, -1.4f}},       // the ball's gravity scale scales it
        {{0.6f, 0.8f}, {100, 0}, 1, {-1.96f, -6.72f}},  // m = (0.8, 0.6): v - 2 (v.m) m
    };
    // Unlike an ordinary reflection, a normal along x flips the vertical part. The last case in
    // numbers: v = (7, 0), m = (0.8, 0.6), v.m = 5.6, so v - 11.2 m = (7 - 8.96, -6.72) = (-1.96,
    // -6.72).
    for (const Case& c : cases) {
        Collision2D hit;
        hit.normal = c.normal;
        hit.relativeVelocity = c.relative;
        Vec2 v = game::TennisMirror::bounceVelocity(hit, c.gravityScale);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.normal.x << "," << c.normal.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.normal.x << "," << c.normal.y;
    }
}

TEST_F(ProjectileVariants, ATennisBallComesLooseAndFliesOffWithTheMirroredVelocity) {
    Physics2D::setGravity({0, 0});
    target("Wall", {200, 0}, {20, 300}, content::layer::Default);
    ArrowController& ball = projectileAt("TennisBall", {0, 0}, 0);
    GameObject& o = ball.gameObject();
    Collision2D struck;
    int hits = 0;
    // The contact is copied out during the hit because the expected velocity is worked out from it
    // later, when the ball has already come loose.
    ball.onHit.addListener([&](float, Ref<ArrowController>, Collision2D c) {
        struck = c;
        ++hits;
    });
    launch(ball, 500);
    ASSERT_TRUE(stepUntil([&] { return !o.get<game::TennisMirror>(); }, 120));
    EXPECT_EQ(hits, 1);
    step();
    auto* body = o.get<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->simulated());
    // The expectation uses the same function as the game, so this test proves that the velocity is
    // applied, while the test above pins the formula. With gravity off, the extra step does not
    // change it.
    Vec2 expected = game::TennisMirror::bounceVelocity(struck, body->gravityScale());
    EXPECT_NEAR(body->velocity().x, expected.x, 0.05f);
    EXPECT_NEAR(body->velocity().y, expected.y, 0.05f);
    EXPECT_EQ(o.get<ArrowController>(), nullptr);
    EXPECT_EQ(o.layer(), 5);
    EXPECT_EQ(o.parent(), &arena());
}

TEST_F(ProjectileVariants, AGrenadeBlowsUpWhereItSticksAndStrikesEveryoneNearOnce) {
    game::StickmanArcherCharacter& player = place("StickmanGrenade", -300, true);
    game::StickmanArcherCharacter& enemy = place("Bowman", 300, false);
    game::StickmanArcherCharacter& near = place("Bowman", 360, false);
    game::StickmanArcherCharacter& far = place("Bowman", 560, false);
    step();
    shootAt(player, centreOf(enemy, "BackBone_BBB"));
    // The direct hit leaves 200 - 180 = 20 health and the blast alone would leave 133, so a dead
    // enemy means that both landed.
    ASSERT_TRUE(stepUntil([&] { return !enemy.archer()->alive(); }, 180))
        << "180 from the grenade, 67 from its blast";
    step(2);
    EXPECT_EQ(near.health->currentHealth, 200 - 67) << "the blast once, however many of its parts it covers";
    // The far fighter stands 260 from the one that was hit, the near one 60, so the two bracket
    // the blast's reach.
    EXPECT_EQ(far.health->currentHealth, 200);
}
