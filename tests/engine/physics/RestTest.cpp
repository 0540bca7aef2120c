// Bodies coming to rest: contacts bounce only above a closing speed that resting weight never
// reaches, so a bouncy body settles and sleeps; and a least rotational inertia for small parts.
#include <cmath>

#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/core/Resources.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;
using physics_test::PhysicsTest;

namespace {

class PhysicsRest : public PhysicsTest {};

TEST_F(PhysicsRest, ABouncyBallBouncesWhileFastThenRestsAndSleepsOnTheGround) {
    Physics2D::setGravity({0, -981});
    box("Ground", {0, -10}, {2000, 20}, BodyType::Static);
    struct Case {
        float bounciness;
        float firstRebound;  // least upward speed after the first landing, units/s
    };
    const Case cases[] = {{0.05f, 10}, {0.2f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounciness);
        std::string material = "Bouncy" + std::to_string(c.bounciness);
        Resources::add<PhysicsMaterial2D>(material, [c] {
            return std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.7f, c.bounciness});
        });
        GameObject& b = ball("Ball", {0, 100}, 10, BodyType::Dynamic);
        b.get<CircleCollider2D>()->setMaterial(material);
        auto* rb = b.get<Rigidbody2D>();
        ASSERT_TRUE(stepUntil([&] { return rb->velocity().y > 0; }, 120)) << "bounced";
        EXPECT_GT(rb->velocity().y, c.firstRebound);
        ASSERT_TRUE(stepUntil([&] { return !rb->isAwake(); }, 5 * 60)) << "asleep within five seconds";
        EXPECT_NEAR(b.transform().position().y, 10, 1) << "resting on the ground";
        step(60);
        EXPECT_FALSE(rb->isAwake()) << "and stays asleep";
        destroy(b);
        step();
    }
}

TEST_F(PhysicsRest, ALeastInertiaSlowsOnlyBodiesWhoseShapesTurnMoreEasily) {
    // A 10 x 10 box of 1 kg has an inertia of 100/6 kg unit^2 about its centre.
    constexpr float kShapeInertia = 100.0f / 6.0f;
    constexpr float kImpulse = 50;
    struct Case {
        float minInertia;
        float inertia;  // what the impulse should meet
    };
    const Case cases[] = {{0, kShapeInertia}, {5, kShapeInertia}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minInertia);
        GameObject& o = box("Part", {0, 0}, {10, 10}, BodyType::Dynamic);
        auto* rb = o.get<Rigidbody2D>();
        rb->setMass(2);
        rb->setMinInertia(c.minInertia);
        rb->setMass(1);  // a later mass keeps the least inertia
        EXPECT_EQ(rb->minInertia(), c.minInertia);
        rb->addAngularImpulse(kImpulse);
        EXPECT_NEAR(rb->angularVelocity() * kDegToRad, kImpulse / c.inertia, 1e-3f * kImpulse / c.inertia);
        step();
        EXPECT_NEAR(o.transform().eulerZ() * kDegToRad, kImpulse / c.inertia / 60, 1e-2f);
        destroy(o);
        step();
    }
}

}  // namespace
