// Projectiles in flight: the stick rule at its edges, the push-in, the one hit event, the timers and
// the nose steering, through the real engine and physics.
#include <cmath>
#include <limits>

#include <any>
#include <array>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::ArrowController;
using Status = ArrowController::ArrowStatus;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Gravity is off by default here so that flights stay straight and contact points can be worked
// out by hand. Tests that need an arc or a load set it again themselves.
class ArrowFlight : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Comes after the base SetUp so that it replaces whatever gravity the base leaves behind.
        Physics2D::setGravity({0, 0});
    }
};

// Each case checks the whole outcome of one contact: the status, the event count, the parent, and
// the resting place and angle if it sticks.
TEST_F(ArrowFlight, SticksOrBouncesByItsSpeedAngleAndSharpness) {
    // A wall face at x = 195; the projectile starts at x = 0 flying +x, its nose at `nose` degrees.
    struct Case {
        const char* what;
        float speed;
        float nose;
        float sharpness;
        bool forceFixed;
        const char* collidableTag;
        bool sticks;
        float tipX;  // where the tip ends when it sticks (the face plus the push-in)
    };
    // Sticking needs N x O strictly above 0.1 / sharpness. A square hit at full speed gives 1:
    // sharpness 0.1 sets the limit at exactly 1 and bounces, while 0.1001 sets it at 0.999 and
    // sticks. At speed 40 the product is 0.0579, just over 0.1 / 2 = 0.05, and the push-in shrinks
    // with it to 0.3 * 70 * 0.0579 = 1.2. The push-in follows the nose, so it is +21 at 0 degrees,
    // nothing at 90 and -21 at 180.
    const Case cases[] = {
        {"square at full speed", 900, 0, 2, false, "", true, 195 + 0.3f * 70},
        {"N x O exactly 0.1 / sharpness bounces", 900, 0, 0.1f, false, "", false, 0},
        {"just above the threshold sticks", 900, 0, 0.1001f, false, "", true, 195 + 0.3f * 70},
        {"slow contact scales N below 1: still in", 40, 0, 2, false, "", true, 195 + 0.3f * 70 * 0.0579f},
        {"slower still bounces", 30, 0, 2, false, "", false, 0},
        {"nose at 90 degrees never sticks", 900, 90, 1e6f, false, "", false, 0},
        {"infinite sharpness always sticks", 900, 90, kInf, false, "", true, 195},
        {"forced stick ignores the angle", 900, 90, 1, true, "", true, 195},
        {"tail first counts as square", 900, 180, 2, false, "", true, 195 - 0.3f * 70},
        {"a collidable tag bounces", 900, 0, 2, false, "Wall", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& wall = target("Wall", {200, 0}, {10, 400});
        wall.setTag("Wall");
        ArrowController& arrow = arrowAt({0, 0}, c.nose);
        arrow.sharpness = c.sharpness;
        arrow.forceFixed = c.forceFixed;
        arrow.torqueScale = 0;  // keep the nose where the case puts it
        if (*c.collidableTag) arrow.collidableTags = {c.collidableTag};
        int hits = 0;
        // The checks inside run only if the event fires, so the count is tested separately below.
        // The listener holds references to this iteration's locals, which is fine because the
        // projectile is destroyed before the iteration ends.
        arrow.onHit.addListener([&](float damage, Ref<ArrowController> a, Collision2D hit) {
            ++hits;
            EXPECT_EQ(damage, arrow.damage);
            EXPECT_EQ(a.get(), &arrow);
            EXPECT_EQ(hit.otherCollider->gameObject().name(), "Wall");
        });
        step();
        arrow.shot(c.speed);
        // Must follow shot(), whose launch velocity it replaces; otherwise a case with its nose at
        // 90 degrees would not fly towards the wall.
        arrow.gameObject().get<Rigidbody2D>()->setVelocity(
            {c.speed, 0});  // flight along +x whatever the nose
        // At speed 40 the face is 195 / 40 = 4.9 s away, hence 330 frames (5.5 s at 60 a second).
        // At 900 it takes 0.22 s, well inside 30 frames.
        step(c.speed < 100 ? 330 : 30);

        GameObject& o = arrow.gameObject();
        if (c.sticks) {
            EXPECT_EQ(arrow.status(), Status::fixedjoint);
            EXPECT_EQ(hits, 1);
            // Once stuck, the projectile is carried as a child of what it hit: its body no longer
            // simulates and no joint component remains, although the status is called fixedjoint.
            EXPECT_EQ(o.parent(), &wall);
            EXPECT_EQ(o.layer(), ArrowController::kStuckLayer);
            EXPECT_FALSE(o.get<Rigidbody2D>()->simulated());
            EXPECT_EQ(o.get<FixedJoint2D>(), nullptr);
            EXPECT_NEAR(o.transform().position().x, c.tipX, 1.0f);
            EXPECT_NEAR(o.transform().angle(), c.nose, 0.01f);
        } else {
            EXPECT_EQ(arrow.status(), Status::simulating);
            EXPECT_EQ(hits, 0);
            EXPECT_EQ(o.parent(), &arena());
        }
        // Clears the lane, since the next case's projectile starts from the same place and must
        // meet only its own wall.
        destroy(wall);
        destroy(o);
        step();
    }
}

// A fighter's bone is a capsule: a projectile sticks where its tip's path meets the rounded
// outline (plus its push-in), by the same stick rule as on a box, and passes over the end.
TEST_F(ArrowFlight, SticksInACapsuleWhereItsTipMeetsTheRoundedOutline) {
    // Upright, 14 wide and 60 tall about (200, 0): its ends are round about y = +-23, radius 7.
    auto roundFromTheLeft = [](float y) {
        // The straight side ends at 60 / 2 - 7 = 23; beyond that the circle equation gives the
        // outline. At y = 27, above is 4 and x = 200 - sqrt(49 - 16) = 194.26. Only valid up to
        // |y| = 30, past which the root is of a negative number; the case at 35 never asks for it.
        float above = std::abs(y) - 23;
        return above > 0 ? 200 - std::sqrt(49 - above * above) : 193;
    };
    struct Case {
        const char* what;
        float y;  // height of the flight along +x
        float speed;
        bool sticks;
    };
    // The last case clears the bone narrowly: the shaft's lower edge is at 35 - 4 = 31 and the
    // capsule's top at 30.
    const Case cases[] = {
        {"into the side", 0, 900, true},
        {"into the top end's round", 27, 900, true},
        {"into the round near the tip", 29, 900, true},
        {"into the bottom end's round", -28, 900, true},
        {"too slow for the round: bounces", 27, 30, false},
        {"over the tip (the shaft is 8 thick)", 35, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& bone = make("Bone", &arena());
        bone.setLayer(content::layer::StickmanB);
        bone.transform().setPosition(Vec2{200, 0});
        // A static body keeps the bone in place on impact, so the outline worked out above still
        // holds when the result is read.
        bone.add<Rigidbody2D>().setBodyType(BodyType::Static);
        bone.add<CapsuleCollider2D>().setSize({14, 60});
        ArrowController& arrow = arrowAt({0, c.y}, 0);
        arrow.torqueScale = 0;
        step();
        arrow.shot(c.speed);
        arrow.gameObject().get<Rigidbody2D>()->setVelocity({c.speed, 0});
        step(c.speed < 100 ? 330 : 30);

        GameObject& o = arrow.gameObject();
        if (c.sticks) {
            EXPECT_EQ(arrow.status(), Status::fixedjoint);
            EXPECT_EQ(o.parent(), &bone);
            // The tolerance is tight enough to tell the round from a box: at y = 27 the tip should
            // rest at 194.26 + 21 = 215.26, while a flat side would give 193 + 21 = 214.
            EXPECT_NEAR(o.transform().position().x, roundFromTheLeft(c.y) + 0.3f * 70, 0.2f);
            EXPECT_NEAR(o.transform().position().y, c.y, 0.01f);
        } else {
            EXPECT_EQ(arrow.status(), Status::simulating);
            EXPECT_EQ(o.parent(), &arena());
        }
        destroy(bone);
        destroy(o);
        step();
    }
}

TEST_F(ArrowFlight, SecondContactInTheSameStepDoesNothing) {
    // Two boxes share the face the projectile meets: both contacts arrive in one dispatch.
    GameObject& first = target("First", {200, 10}, {10, 40});
    // The boxes cover y from -10 to 30 and from -30 to 10, so a flight at y = 0 runs into both.
    GameObject& second = target("Second", {200, -10}, {10, 40});
    ArrowController& arrow = arrowAt({0, 0}, 0);
    int hits = 0;
    arrow.onHit.addListener([&](float, Ref<ArrowController>, Collision2D) { ++hits; });
    step();
    arrow.shot(900);
    step(30);
    EXPECT_EQ(hits, 1);
    GameObject* holder = arrow.gameObject().parent();
    // Which contact is handled first is left open; only the single hit and a single holder matter.
    EXPECT_TRUE(holder == &first || holder == &second);
    EXPECT_EQ(arrow.status(), Status::fixedjoint);
}

TEST_F(ArrowFlight, IgnoredTagsLetItPassThrough) {
    GameObject& wall = target("Wall", {200, 0}, {10, 400});
    wall.setTag("Ground");
    ArrowController& arrow = arrowAt({0, 0}, 0);
    arrow.ignoreTags = {"Ground"};
    step();
    arrow.shot(900);
    step(30);
    EXPECT_EQ(arrow.status(), Status::simulating);
    // The status alone would also fit a bounce. Being past x = 300 shows that it went through the
    // wall, which ends at 205.
    EXPECT_GT(arrow.transform().position().x, 300);
}

TEST_F(ArrowFlight, DestroyTimerRunsFromLaunchAndRestartsOnSticking) {
    ArrowController& flying = arrowAt({0, 200}, 0);
    flying.destroyDelay = 1;
    // Ref handles are kept because they can still be asked about the object after it is destroyed,
    // when a plain reference would dangle.
    Ref<GameObject> flyingObject = flying.gameObject();
    Ref<Collider2D> flyingCollider = flying.gameObject().get<Collider2D>();
    GameObject& wall = target("Wall", {450, -200}, {10, 100});
    ArrowController& sticking = arrowAt({0, -200}, 0);
    sticking.destroyDelay = 1;
    Ref<GameObject> stickingObject = sticking.gameObject();
    step();
    EXPECT_EQ(std::count(ArrowController::arrowsCollider().begin(), ArrowController::arrowsCollider().end(),
                         flyingCollider),
              1);
    flying.shot(300);
    sticking.shot(900);  // sticks after about 0.5 s
    // 57 frames are 0.95 s, just short of the 1 s delay, and the next 6 take it to 1.05 s. The
    // other projectile stuck at about 445 / 900 = 0.49 s, so its restarted timer runs out near 1.5
    // s, inside the last wait of 60 frames.
    step(57);
    EXPECT_TRUE(flyingObject.usable());
    step(6);
    EXPECT_FALSE(flyingObject.alive());
    EXPECT_EQ(std::count(ArrowController::arrowsCollider().begin(), ArrowController::arrowsCollider().end(),
                         flyingCollider),
              0);
    ASSERT_TRUE(stickingObject.alive());
    EXPECT_EQ(stickingObject->parent(), &wall);
    EXPECT_TRUE(stepUntil([&] { return !stickingObject.alive(); }, 60));
}

TEST_F(ArrowFlight, NoseTurnsIntoItsFlightUnderGravity) {
    Physics2D::setGravity({0, -981});
    ArrowController& arrow = arrowAt({-500, 0}, 50);
    step();
    arrow.shot(700);
    auto* body = arrow.gameObject().get<Rigidbody2D>();
    float worst = 0;
    for (int frame = 0; frame < 90; ++frame) {
        step();
        // Wrapping keeps the difference small when the two angles lie on either side of the 180
        // degree seam.
        float off = angles::wrapSigned(body->velocity().angle() - arrow.transform().angle());
        // The first eleven frames are not measured, which gives the steering time to settle.
        if (frame > 10) worst = std::max(worst, std::abs(off));
    }
    EXPECT_LT(worst, 8.0f);
    // With the 0.4 gravity scale used in the aim tests, the upward speed is 700 * sin 50 = 536 at
    // launch and about 536 - 392 * 1.5 = -52 after 90 frames, so the flight has just begun to
    // point down.
    EXPECT_LT(arrow.transform().angle(), 0.0f) << "the nose follows the arc down";
}

TEST_F(ArrowFlight, AtTimeScaleZeroNothingIsRecordedOrSteered) {
    // A projectile with its nose 45 degrees off its flight, once straight and once after waiting at
    // time scale 0: torque queued while paused would show as a faster turn after the pause.
    auto turnAfter = [&](int pausedFrames) {
        ArrowController& arrow = arrowAt({0, 0}, 45);
        step();
        arrow.shot(600);
        auto* body = arrow.gameObject().get<Rigidbody2D>();
        body->setVelocity({600, 0});
        Time::setTimeScale(0);
        step(pausedFrames);
        Time::setTimeScale(1);
        // Both runs get the same three live frames, so any difference between them comes from the
        // paused ones.
        step(3);
        std::pair<float, float> turn{arrow.transform().angle(), body->angularVelocity()};
        destroy(arrow.gameObject());
        step();
        return turn;
    };
    auto [straightAngle, straightSpin] = turnAfter(0);
    auto [pausedAngle, pausedSpin] = turnAfter(30);
    // Shows that steering acted at all; without it, two projectiles that never turned would also
    // compare equal.
    EXPECT_LT(straightAngle, 45.0f);
    EXPECT_NEAR(pausedAngle, straightAngle, 1e-3f);
    EXPECT_NEAR(pausedSpin, straightSpin, 1e-2f);
}

TEST_F(ArrowFlight, BrokenHoldingJointLeavesItFlyingWithADisabledCopy) {
    Physics2D::setGravity({0, -981});
    GameObject& post = target("Post", {0, 50}, {10, 10}, content::layer::Default);
    ArrowController& arrow = arrowAt({0, 0}, 0);
    GameObject& holder = make("Holder", &arena(), true);
    // Starting under a separate holder makes the later return to the arena visible.
    arrow.gameObject().setParent(&holder);
    step();
    arrow.shot(0);
    auto* joint = arrow.gameObject().get<FixedJoint2D>();
    joint->setConnectedBody(post.get<Rigidbody2D>());
    joint->setFrequency(4);
    // So low a limit gives way under the projectile's own weight, which is why gravity is on.
    // Infinite break torque leaves force as the only cause.
    joint->setBreakForce(0.01f);
    joint->setBreakTorque(kInf);
    joint->setEnabled(true);
    log::Capture log;
    step(3);
    EXPECT_TRUE(log.contains("break", log::Level::Info));
    EXPECT_EQ(arrow.status(), Status::simulating);
    EXPECT_EQ(arrow.gameObject().parent(), &arena()) << "back under the canvas";
    // The joint pointer taken above must not be used from here on: the broken component is gone
    // and a disabled replacement carries its settings.
    auto joints = arrow.gameObject().getAll<FixedJoint2D>();
    ASSERT_EQ(joints.size(), 1u);
    FixedJoint2D& fresh = *joints[0];
    EXPECT_FALSE(fresh.enabled());
    EXPECT_EQ(fresh.connectedBody(), post.get<Rigidbody2D>());
    EXPECT_EQ(fresh.frequency(), 4);
    EXPECT_EQ(fresh.breakForce(), 0.01f);
    // The infinite limit set above reads back as the largest finite float.
    EXPECT_EQ(fresh.breakTorque(), std::numeric_limits<float>::max());
    step(10);
    EXPECT_LT(arrow.transform().position().y, -1.0f) << "free again, it falls";
}

TEST_F(ArrowFlight, ParticleHandlersPlayAndStopTheNamedChild) {
    ArrowController& arrow = arrowAt({0, 0}, 0);
    auto& trail = *arrow.gameObject().child("Trail")->get<ParticleSystem>();  // the motes it sheds in flight
    step();
    ASSERT_FALSE(trail.isPlaying());
    // Handlers are called by name with type-erased arguments, so the name is wrapped as a
    // std::string explicitly; a bare literal would be stored in the std::any as a char pointer.
    Handlers::call(arrow, "startParticle", std::array<std::any, 1>{std::string("Trail")});
    EXPECT_TRUE(trail.isPlaying());
    // An unknown child name must neither fail nor disturb the trail that is already playing.
    Handlers::call(arrow, "startParticle", std::array<std::any, 1>{std::string("Missing")});
    arrow.stopParticleDelay("Trail");
    // The two waits bracket the delay: still playing after 20 frames, stopped by frame 26 (0.43
    // s).
    step(20);  // 0.33 s
    EXPECT_TRUE(trail.isPlaying());
    step(6);
    EXPECT_FALSE(trail.isPlaying());
}

}  // namespace
