// Hinges and welds: breaking, the angle rule (mirrored bodies too), limits, re-enabling.
#include <limits>

#include "engine/core/Objects.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;
using physics_test::EventLog;

namespace {

using PhysicsJoints = physics_test::PhysicsTest;

TEST_F(PhysicsJoints, JointBreaksAboveItsLimitAndNotBelow) {
    // A 2 kg weight hangs from the world under 981 units/s^2 of gravity: the joint carries 1962.
    struct Case {
        bool weld;
        float breakForce, breakTorque;
        bool breaks;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {false, 1500, inf, true},  {false, 2500, inf, false}, {true, 1500, inf, true},
        {true, 2500, inf, false},  {true, inf, 50000, true},  {true, inf, 500000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.weld ? "weld" : "hinge") << " force " << c.breakForce << " torque "
                                          << c.breakTorque);
        Physics2D::setGravity({0, -981});
        GameObject& weight = box("Weight", {0, 0}, {20, 20}, BodyType::Dynamic);
        weight.get<Rigidbody2D>()->setMass(2);
        // The weld holds the weight 40 units to the side: a torque of about 2 x 981 x 40.
        Joint2D& joint = c.weld ? static_cast<Joint2D&>(weight.add<FixedJoint2D>()) : weight.add<HingeJoint2D>();
        joint.setAnchor(c.weld ? Vec2{-40, 0} : Vec2{0, 10});
        joint.setBreakForce(c.breakForce);
        joint.setBreakTorque(c.breakTorque);
        auto& log = weight.add<EventLog>();
        step(30);
        EXPECT_EQ(log.count("break"), c.breaks ? 1 : 0);
        EXPECT_EQ(weight.get<Joint2D>() == nullptr, c.breaks);
        if (c.breaks)
            EXPECT_LT(weight.transform().position().y, -50);
        else
            EXPECT_GT(weight.transform().position().y, -5);
        destroy(weight);
        step();
    }
}

TEST_F(PhysicsJoints, HingeAngleIsConnectedVisualAngleMinusOwnMinusReference) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        GameObject& root = make("Root");
        root.transform().setLocalScale({mirrored ? -1.0f : 1.0f, 1});
        GameObject& upper = make("Upper", &root);
        upper.add<Rigidbody2D>();
        upper.add<BoxCollider2D>().setSize({10, 40});
        GameObject& lower = make("Lower", &upper);
        lower.transform().setLocalPosition({0, -40});
        lower.transform().setLocalAngle(10);
        lower.add<Rigidbody2D>();
        lower.add<BoxCollider2D>().setSize({10, 40});
        auto& hinge = lower.add<HingeJoint2D>();
        hinge.setConnectedBody(upper.get<Rigidbody2D>());
        // Own = lower, connected = upper: created at 10 degrees apart (negated under a mirror).
        float sign = mirrored ? -1.0f : 1.0f;
        EXPECT_NEAR(hinge.referenceAngle(), -10 * sign, 1e-3);
        EXPECT_NEAR(hinge.jointAngle(), 0, 1e-3);
        lower.transform().setLocalAngle(35);
        Physics2D::syncTransforms();
        EXPECT_NEAR(hinge.jointAngle(), -25 * sign, 1e-2);
        // A joint made again takes the pose it finds as its new reference.
        hinge.setEnabled(false);
        EXPECT_FALSE(hinge.inSimulation());
        hinge.setEnabled(true);
        EXPECT_NEAR(hinge.referenceAngle(), -35 * sign, 1e-2);
        EXPECT_NEAR(hinge.jointAngle(), 0, 1e-3);
        destroy(root);
        step();
    }
}

// A joint without one of its bodies waits, steps going by, and is made as soon as the body is back:
// whether it was there first and lost it, or never had it.
TEST_F(PhysicsJoints, AJointWaitsForItsConnectedBodyAndHoldsOnceItIsBack) {
    for (bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "body lost and back" : "body late");
        Physics2D::setGravity({0, -981});
        GameObject& hook = box("Hook", {0, 40}, {10, 10}, BodyType::Static);
        auto* hookBody = hook.get<Rigidbody2D>();
        if (!lost) hookBody->setEnabled(false);
        GameObject& weight = box("Weight", {0, 0}, {20, 20}, BodyType::Dynamic);
        auto& hinge = weight.add<HingeJoint2D>();
        hinge.setConnectedBody(hookBody);
        hinge.setAnchor({0, 40});
        step(5);
        if (lost) {
            EXPECT_TRUE(hinge.inSimulation());
            hookBody->setEnabled(false);
        }
        step(5);
        EXPECT_FALSE(hinge.inSimulation());
        hookBody->setEnabled(true);
        EXPECT_TRUE(hinge.inSimulation());
        // Held from now on, where it was when the joint was made.
        float madeAt = weight.transform().position().y;
        step(30);
        EXPECT_NEAR(weight.transform().position().y, madeAt, 2);
        destroy(hook);
        destroy(weight);
        step();
    }
}

TEST_F(PhysicsJoints, LimitsGivenUpsideDownAreSwappedWithAWarning) {
    log::Capture capture;
    GameObject& o = box("Bone", {0, 0}, {10, 10}, BodyType::Dynamic);
    auto& hinge = o.add<HingeJoint2D>();
    hinge.setLimits({40, -10});
    EXPECT_EQ(hinge.limits().min, -10);
    EXPECT_EQ(hinge.limits().max, 40);
    EXPECT_TRUE(capture.contains("swapped", log::Level::Warning));
}

TEST_F(PhysicsJoints, MotorDrivesTheJointAngle) {
    GameObject& wheel = ball("Wheel", {0, 0}, 10, BodyType::Dynamic);
    auto& hinge = wheel.add<HingeJoint2D>();
    hinge.setMotor({90, 1e7f});
    hinge.setUseMotor(true);
    step(60);
    // Own is the wheel, the world is connected: the joint angle runs opposite the wheel.
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1);
    EXPECT_NEAR(wheel.get<Rigidbody2D>()->angularVelocity(), -90, 1);
}

}  // namespace
