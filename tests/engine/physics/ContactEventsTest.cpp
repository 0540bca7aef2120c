// Contact and trigger events: sign conventions, the enter/stay/exit sequence, dispatch after the
// step, and handlers that change the world.
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;
using physics_test::EventLog;

namespace {

class PhysicsContacts : public physics_test::PhysicsTest {
protected:
    /// A ball moving +x at 100 units/s toward a static wall; both sides log.
    void ballAndWall() {
        GameObject& b = ball("Ball", {0, 0}, 10, BodyType::Dynamic);
        b.get<Rigidbody2D>()->setVelocity({100, 0});
        GameObject& w = box("Wall", {40, 0}, {10, 200}, BodyType::Static);
        ballLog = &b.add<EventLog>();
        wallLog = &w.add<EventLog>();
    }
    EventLog* ballLog = nullptr;
    EventLog* wallLog = nullptr;
};

TEST_F(PhysicsContacts, HeadOnImpactGivesEachSideTheOtherMinusOwnVelocityAndANormalTowardItself) {
    ballAndWall();
    ASSERT_TRUE(stepUntil([&] { return ballLog->count("enter") > 0; }, 60));
    const Collision2D& ball = ballLog->records.front();
    EXPECT_NEAR(ball.relativeVelocity.x, -100, 0.5);
    EXPECT_NEAR(ball.relativeVelocity.y, 0, 0.5);
    EXPECT_NEAR(ball.normal.x, -1, 1e-3);
    EXPECT_NEAR(ball.normal.y, 0, 1e-3);
    ASSERT_GE(ball.pointCount, 1);
    EXPECT_NEAR(ball.points[0].x, 35, 1.0);
    EXPECT_EQ(ball.otherCollider->gameObject().name(), "Wall");
    EXPECT_EQ(ball.otherRigidbody->bodyType(), BodyType::Static);

    ASSERT_EQ(wallLog->count("enter"), 1);
    const Collision2D& wall = wallLog->records.front();
    EXPECT_NEAR(wall.relativeVelocity.x, 100, 0.5);
    EXPECT_NEAR(wall.normal.x, 1, 1e-3);
    EXPECT_EQ(wall.otherCollider->gameObject().name(), "Ball");
}

TEST_F(PhysicsContacts, RestingContactEntersOnceStaysEveryStepAndExitsOnceWhenLifted) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        GameObject& ground = box(trigger ? "Zone" : "Ground", {0, -20}, {400, 20}, BodyType::Static);
        ground.get<BoxCollider2D>()->setTrigger(trigger);
        GameObject& b = ball("Ball", {0, 0}, 10.5f, BodyType::Dynamic);
        auto& log = b.add<EventLog>();
        step(5);
        b.transform().setPosition(Vec2{0, 300});
        step(3);
        std::string other = trigger ? "Zone" : "Ground";
        std::string t = trigger ? "t" : "";
        EXPECT_EQ(log.folded(), (std::vector<std::string>{t + "enter:" + other, t + "stay:" + other, t + "exit:" + other}));
        EXPECT_EQ(log.count(t + "enter"), 1);
        EXPECT_EQ(log.count(t + "stay"), 4);  // every step after the entering one while touching
        EXPECT_EQ(log.count(t + "exit"), 1);
        destroy(ground);
        destroy(b);
        step();
    }
}

TEST_F(PhysicsContacts, StaysReachWhicheverSideAloneListens) {
    for (bool groundListens : {false, true}) {
        SCOPED_TRACE(groundListens ? "ground listens" : "ball listens");
        GameObject& ground = box("Ground", {0, -20}, {400, 20}, BodyType::Static);
        GameObject& b = ball("Ball", {0, 0}, 10.5f, BodyType::Dynamic);
        auto& log = (groundListens ? ground : b).add<EventLog>();
        step(5);
        EXPECT_EQ(log.count("enter"), 1);
        EXPECT_EQ(log.count("stay"), 4);
        ASSERT_FALSE(log.records.empty());
        EXPECT_EQ(log.records.back().otherCollider->gameObject().name(), groundListens ? "Ball" : "Ground");
        destroy(ground);
        destroy(b);
        step();
    }
}

// Whether anyone takes stays is remembered while the components stay as they are: a listener that
// joins while shapes already touch hears every one of their pairs from its next step on.
TEST_F(PhysicsContacts, AStayListenerJoiningWhileShapesTouchHearsEveryPairAtOnce) {
    GameObject& ground = box("Ground", {0, -20}, {400, 20}, BodyType::Static);
    ball("Left", {-50, 0}, 10.5f, BodyType::Dynamic);
    GameObject& right = ball("Right", {50, 0}, 10.5f, BodyType::Dynamic);
    step(3);
    auto& log = ground.add<EventLog>();
    step(3);
    EXPECT_EQ(log.count("stay:Left"), 3);
    EXPECT_EQ(log.count("stay:Right"), 3);
    EXPECT_EQ(log.count("enter"), 0);
    auto& late = right.add<EventLog>();
    step(2);
    EXPECT_EQ(late.count("stay:Ground"), 2);
    EXPECT_EQ(log.count("stay"), 10);
}

struct HandlerFindings {
    int calls = 0;
    bool posesMatched = false;
    bool madeBody = false;
};

TEST_F(PhysicsContacts, HandlersRunAfterTheStepWithPosesWrittenBackAndMayChangeTheWorld) {
    struct Reactor : Cloneable<Reactor> {
        HandlerFindings* findings = nullptr;
        void onCollisionEnter(const Collision2D& c) override {
            ++findings->calls;
            // Inside the step the pose would still lag behind the simulation.
            Rigidbody2D* own = c.rigidbody.get();
            findings->posesMatched = Vec2::distance(own->transform().position().xy(), own->worldCenterOfMass()) < 1e-3f;
            // The world is unlocked: bodies can be made, retyped and destroyed here.
            GameObject& spawned = GameObject::create("Spawned");
            findings->madeBody = spawned.add<Rigidbody2D>().hasBody();
            c.otherRigidbody->setBodyType(BodyType::Dynamic);
            destroy(c.otherCollider->gameObject());
            destroy(gameObject());
        }
    };
    HandlerFindings findings;
    ballAndWall();
    ballLog->gameObject().add<Reactor>().findings = &findings;
    ASSERT_TRUE(stepUntil([&] { return findings.calls > 0; }, 60));
    EXPECT_TRUE(findings.posesMatched);
    EXPECT_TRUE(findings.madeBody);
    step(10);
    EXPECT_EQ(findings.calls, 1);
    EXPECT_EQ(findInScene("Ball"), nullptr);
    EXPECT_EQ(findInScene("Wall"), nullptr);
    EXPECT_NE(findInScene("Spawned"), nullptr);
}

TEST_F(PhysicsContacts, DestroyedObjectGetsNothingMoreAndTheSurvivorGetsItsExit) {
    struct SelfDestroyer : Cloneable<SelfDestroyer> {
        void onCollisionEnter(const Collision2D&) override { destroy(gameObject()); }
    };
    // Counts into the test, since the object (and so any log on it) is gone after the sweep.
    static int lateHeard;
    lateHeard = 0;
    struct LateListener : Cloneable<LateListener> {
        void onCollisionEnter(const Collision2D&) override { ++lateHeard; }
    };
    ballAndWall();
    // The destroyer comes first: the log on the same object must not hear of the contact.
    GameObject& b = ballLog->gameObject();
    destroy(ballLog);
    b.add<SelfDestroyer>();
    b.add<LateListener>();
    ASSERT_TRUE(stepUntil([&] { return wallLog->count("enter") > 0; }, 60));
    EXPECT_EQ(lateHeard, 0);
    // The destroyed ball left the simulation at once; the wall hears the contact end (by then the
    // ball is swept, so the record's handle to it reads as none).
    EXPECT_TRUE(Physics2D::raycastAll({0, 0}, {1, 0}, 30).empty());
    step(2);
    EXPECT_EQ(wallLog->folded(), (std::vector<std::string>{"enter:Ball", "exit:?"}));
}

TEST_F(PhysicsContacts, BulletBouncingOffAWallEntersAndExitsOnce) {
    GameObject& b = ball("Bullet", {0, 0}, 2, BodyType::Dynamic);
    auto* rb = b.get<Rigidbody2D>();
    rb->setBullet(true);
    rb->setVelocity({800, 0});
    Resources::add<PhysicsMaterial2D>("Rubber", [] { return std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0, 1}); });
    b.get<CircleCollider2D>()->setMaterial("Rubber");
    box("Wall", {100, 0}, {10, 200}, BodyType::Static);
    auto& log = b.add<EventLog>();
    step(20);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "enter:Wall");
    EXPECT_EQ(log.events.back(), "exit:Wall");
    EXPECT_EQ(log.count("enter"), 1);
    EXPECT_EQ(log.count("exit"), 1);
    EXPECT_NEAR(rb->velocity().x, -800, 5);
}

}  // namespace
