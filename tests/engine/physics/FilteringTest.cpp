// Layer matrix and ignored collider pairs keep colliders apart, and changing them ends contacts.
#include <functional>

#include "engine/core/Objects.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;
using physics_test::EventLog;

namespace {

constexpr int kBallLayer = 10;
constexpr int kGroundLayer = 16;  // beyond Box2D's 16 category bits

// Every case starts with the ball in the air and no contact yet, so a test chooses whether to
// separate the pair before the landing or after it.
class PhysicsFiltering : public physics_test::PhysicsTest {
public:  // the case tables reach in
    void SetUp() override {
        // The base SetUp zeroes gravity, so it has to run before the line that turns gravity on,
        // or the ball would hang in place.
        PhysicsTest::SetUp();
        Physics2D::setGravity({0, -981});
        // Centre y -10 and height 20 put the top face at y 0. The ball of radius 10 starts at y
        // 30, so it has a gap of 20 to fall and comes to rest with its centre near y 10.
        ground = &box("Ground", {0, -10}, {400, 20}, BodyType::Static);
        ground->setLayer(kGroundLayer);
        ballObject = &ball("Ball", {0, 30}, 10, BodyType::Dynamic);
        ballObject->setLayer(kBallLayer);
        log = &ballObject->add<EventLog>();
    }
    Collider2D& ballCollider() { return *ballObject->get<Collider2D>(); }
    // A resting ball has its centre near y 10 and one that fell through ends below 0. A ball still
    // falling from y 30 also passes this check, so step long enough before asking.
    Collider2D& groundCollider() { return *ground->get<Collider2D>(); }
    /// Whether the ball rests on the ground rather than falling through it.
    bool resting() const { return ballObject->transform().position().y > 0; }

    GameObject* ground = nullptr;
    GameObject* ballObject = nullptr;
    EventLog* log = nullptr;
};

TEST_F(PhysicsFiltering, KeptApartBeforeTheyMeet) {
    struct Case {
        const char* name;
        std::function<void(PhysicsFiltering&)> separate;
    };
    const Case cases[] = {
        {"layer matrix", [](PhysicsFiltering&) { Physics2D::ignoreLayerCollision(kBallLayer, kGroundLayer); }},
        {"ignored pair", [](PhysicsFiltering& t) { Physics2D::ignoreCollision(t.ballCollider(), t.groundCollider()); }},
        {"pair ignored while inactive",
         [](PhysicsFiltering& t) {
             // The ignore is recorded while the ball is out of the simulation and must still hold
             // once it is active again.
             t.ballObject->setActive(false);
             Physics2D::ignoreCollision(t.ballCollider(), t.groundCollider());
             t.ballObject->setActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, and it runs TearDown after the last case, so
        // this order keeps the calls paired. SetUp also refills ground, ballObject and log, so
        // don't keep references to them from one case to the next.
        TearDown();  // a fresh engine per case
        SetUp();
        c.separate(*this);
        step(60);
        EXPECT_FALSE(resting());
        // Falling through is not enough: the pair must not have reported even a brief touch.
        EXPECT_TRUE(log->events.empty());
    }
}

TEST_F(PhysicsFiltering, SeparatingTouchingCollidersEndsTheirContact) {
    const std::pair<const char*, std::function<void(PhysicsFiltering&)>> cases[] = {
        {"layer matrix", [](PhysicsFiltering&) { Physics2D::ignoreLayerCollision(kBallLayer, kGroundLayer); }},
        {"ignored pair", [](PhysicsFiltering& t) { Physics2D::ignoreCollision(t.ballCollider(), t.groundCollider()); }},
        {"layer change", [](PhysicsFiltering& t) {
             // The ball is still on layer 10 here, so this rule alone leaves the contact standing.
             // The move to layer 13 is what must end it.
             Physics2D::ignoreLayerCollision(13, kGroundLayer);
             t.ballObject->setLayer(13);
         }},
    };
    for (auto& [name, separate] : cases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        step(30);
        // Without an established contact, the exit checked below would prove nothing.
        ASSERT_TRUE(resting());
        separate(*this);
        step(30);
        EXPECT_FALSE(resting());
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events.back(), "exit:Ground");
        // One separation gives one exit, although 30 more steps run after it.
        EXPECT_EQ(log->count("exit"), 1);
    }
}

TEST_F(PhysicsFiltering, LiftingAnIgnoreLetsThemTouchAgain) {
    Physics2D::ignoreCollision(ballCollider(), groundCollider());
    // The arguments are swapped compared with the call above, because an ignored pair has no
    // order.
    EXPECT_TRUE(Physics2D::getIgnoreCollision(groundCollider(), ballCollider()));
    step(2);
    // The ignore is lifted early in the fall, so the landing that follows is an ordinary first
    // touch and logs a single enter.
    Physics2D::ignoreCollision(ballCollider(), groundCollider(), false);
    step(30);
    EXPECT_TRUE(resting());
    EXPECT_EQ(log->count("enter"), 1);
}

}  // namespace
