// A dead fighter's ragdoll falls, tumbles and settles on the ground within its hinge limits.
#include <cmath>

#include "engine/core/Objects.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"
#include "tests/engine/physics/RagdollRig.hpp"

using namespace eng;

namespace {

using PhysicsRagdoll = physics_test::PhysicsTest;

TEST_F(PhysicsRagdoll, SettlesOnTheGroundWithEveryHingeWithinItsLimits) {
    for (bool leftFacing : {false, true}) {
        SCOPED_TRACE(leftFacing ? "left-facing" : "right-facing");
        Physics2D::setGravity({0, -981});
        Physics2D::ignoreLayerCollision(physics_test::kRagdollLayer, physics_test::kRagdollLayer);
        GameObject& ground = box("Ground", {0, -10}, {2000, 20}, BodyType::Static);
        GameObject& root = make("Ragdoll");
        root.transform().setPosition(Vec2{0, 100});
        auto bones = physics_test::buildRagdoll(root, leftFacing);
        // A shove to tumble it: the limits must hold through the fall, not only at rest.
        bones[0]->get<Rigidbody2D>()->setAngularVelocity(leftFacing ? 120.0f : -120.0f);
        bones[0]->get<Rigidbody2D>()->setVelocity({leftFacing ? -100.0f : 100.0f, 0});

        auto excess = [&] {
            float worst = 0;
            for (GameObject* bone : bones)
                if (auto* hinge = bone->get<HingeJoint2D>()) {
                    float a = hinge->jointAngle();
                    worst = std::max({worst, hinge->limits().min - a, a - hinge->limits().max});
                }
            return worst;
        };
        float worstInFall = 0;
        for (int frame = 0; frame < 240; ++frame) {
            step();
            worstInFall = std::max(worstInFall, excess());
        }
        // Limits give a little under the impact (Box2D solves them softly, like contacts) and come
        // back to within its angular slop of 2 degrees at rest; unmirrored limits on a mirrored
        // figure would be off by tens of degrees.
        EXPECT_LT(worstInFall, 20.0f);
        EXPECT_LT(excess(), 2.5f);
        for (GameObject* bone : bones) {
            SCOPED_TRACE(bone->name());
            Vec2 p = bone->transform().position().xy();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_GT(p.y, -2);
            EXPECT_LT(p.y, 80);  // lying down, not standing
            EXPECT_LT(bone->get<Rigidbody2D>()->velocity().length(), 5);
            // Written-back poses keep the figure's facing.
            EXPECT_EQ(bone->transform().lossyScale().x < 0, leftFacing);
        }
        destroy(root);
        destroy(ground);
        step();
    }
}

}  // namespace
