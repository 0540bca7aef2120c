// The benchmarks' plain Box2D copy of the live world: stepped beside the engine's own Box2D world it
// must move every body identically, or the raw figures would time a different world.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>

#include "bench/support/WorldCopy.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "engine/physics/internal/Units.hpp"
#include "support/EngineTest.hpp"
#include "tests/engine/physics/RagdollRig.hpp"

namespace {

constexpr int kArrowLayer = 9;

// Builds its bodies through engine components, so the copy is taken from what the engine really
// created and not from hand-made Box2D definitions.
class WorldCopyTest : public testing_support::EngineTest {
protected:
    eng::detail::PhysicsWorld& live() { return engine().system<eng::PhysicsSystem>()->world(); }

    // Positions and sizes are in game units, while Box2D reports metres; checks on b2Body
    // positions therefore multiply by kUnitsPerMeter.
    eng::GameObject& box(const char* name, eng::Vec2 at, eng::Vec2 size, eng::BodyType type = eng::BodyType::Dynamic) {
        eng::GameObject& o = make(name);
        o.transform().setPosition(at);
        o.add<eng::Rigidbody2D>().setBodyType(type);
        o.add<eng::BoxCollider2D>().setSize(size);
        return o;
    }

    // Something of every kind the copy reads: two overlapping ragdolls kept apart by the layer
    // table, an arrow that passes through a post by an ignored pair, welded and motored bodies, a
    // trigger, a kinematic mover, a sleeping body and bodies with drag, gravity scale and locks.
    void buildWorld() {
        eng::Physics2D::setGravity({0, -981});
        eng::Physics2D::ignoreLayerCollision(physics_test::kRagdollLayer, physics_test::kRagdollLayer);
        box("Ground", {0, -10}, {3000, 20}, eng::BodyType::Static);
        // The roots stand at x = -20 and x = 20, so the figures overlap from the first step and a
        // copy that lost the layer rule would push them apart.
        for (int r = 0; r < 2; ++r) {
            eng::GameObject& root = make("Ragdoll");
            root.transform().setPosition(eng::Vec2{-20.0f + 40 * r, 120});
            physics_test::buildRagdoll(root, r == 1);
        }
        eng::GameObject& post = box("Post", {-200, 300}, {10, 100}, eng::BodyType::Static);
        eng::GameObject& arrow = box("Arrow", {-300, 300}, {40, 3});
        arrow.setLayer(kArrowLayer);
        auto& arrowBody = *arrow.get<eng::Rigidbody2D>();
        // Also the arrow's mark: the stepping test finds it in the copy by IsBullet, so a second
        // bullet in this world would make that search ambiguous.
        arrowBody.setBullet(true);
        arrowBody.setMass(0.05f);
        // Fast enough to meet the post while still level with it. The tip starts at x = -280 and
        // the near face is at -205, so the 75 units take about 0.11 s, in which gravity drops the
        // arrow some 6 units, well inside the post's 250 to 350.
        arrowBody.setVelocity({700, 0});
        eng::Physics2D::ignoreCollision(*arrow.get<eng::Collider2D>(), *post.get<eng::Collider2D>());

        eng::GameObject& base = box("Base", {400, 60}, {60, 20});
        eng::GameObject& welded = box("Welded", {440, 60}, {20, 20});
        welded.add<eng::FixedJoint2D>().setConnectedBody(base.get<eng::Rigidbody2D>());
        eng::GameObject& wheel = make("Wheel");
        wheel.transform().setPosition(eng::Vec2{500, 200});
        wheel.add<eng::Rigidbody2D>().setLinearDrag(0.5f);
        wheel.add<eng::CircleCollider2D>().setRadius(15);
        auto& axle = wheel.add<eng::HingeJoint2D>();
        axle.setMotor({90, 500});
        axle.setUseMotor(true);

        box("Trigger", {0, 60}, {100, 100}, eng::BodyType::Static).get<eng::Collider2D>()->setTrigger(true);
        box("Mover", {-500, 80}, {30, 30}, eng::BodyType::Kinematic).get<eng::Rigidbody2D>()->setVelocity({60, 0});
        auto& floaty = *box("Floaty", {-400, 300}, {20, 20}).get<eng::Rigidbody2D>();
        floaty.setGravityScale(0.3f);
        floaty.setFreezeRotation(true);
        floaty.setAngularVelocity(45);
        box("Resting", {800, 10}, {20, 20}).get<eng::Rigidbody2D>()->setLinearDrag(2);
        // Sleep is set on the Box2D bodies once they all exist. Of the bodies placed above, only
        // "Resting" at x = 800 lies past the limit of 700.
        for (b2Body* b = live().box2d().GetBodyList(); b; b = b->GetNext())
            if (b->GetPosition().x * eng::detail::kUnitsPerMeter > 700) b->SetAwake(false);
    }
};

// Steps both worlds by hand with the same time step and iteration counts, 90 steps or 1.5 s in
// all. Equal input in equal order gives equal results in Box2D within one build, so a difference
// points at the copy.
TEST_F(WorldCopyTest, StepsExactlyAsTheLiveWorld) {
    buildWorld();
    std::string error;
    auto copy = bench::WorldCopy::of(live(), error);
    ASSERT_TRUE(copy) << error;
    b2World& from = live().box2d();
    b2World& to = copy->world();
    ASSERT_EQ(to.GetBodyCount(), from.GetBodyCount());
    ASSERT_EQ(to.GetJointCount(), from.GetJointCount());
    // The one pair is arrow and post; the ragdolls' layer rule does not count as a pair.
    EXPECT_EQ(copy->ignoredPairs(), 1u);

    for (int step = 1; step <= 90; ++step) {
        from.Step(1.0f / 60, 8, 3);
        to.Step(1.0f / 60, 8, 3);
        // Compared before the bodies, as a wrong collision rule can show in the contacts before it
        // has moved anything.
        ASSERT_EQ(to.GetContactCount(), from.GetContactCount()) << "step " << step;
        int index = 0;
        // Walking both lists together also checks their order. Box2D puts a new body at the head
        // of its list, so a copy that simply created bodies in list order would come out reversed.
        for (b2Body *a = from.GetBodyList(), *b = to.GetBodyList(); a && b; a = a->GetNext(), b = b->GetNext(), ++index) {
            // Bit for bit: the same bodies in the same order under the same pair rule.
            ASSERT_EQ(a->GetPosition().x, b->GetPosition().x) << "body " << index << ", step " << step;
            ASSERT_EQ(a->GetPosition().y, b->GetPosition().y) << "body " << index << ", step " << step;
            ASSERT_EQ(a->GetAngle(), b->GetAngle()) << "body " << index << ", step " << step;
            ASSERT_EQ(a->IsAwake(), b->IsAwake()) << "body " << index << ", step " << step;
        }
    }
    // The arrow flew through the post it ignores.
    b2Body* arrow = nullptr;
    for (b2Body* b = to.GetBodyList(); b; b = b->GetNext())
        if (b->IsBullet()) arrow = b;
    ASSERT_TRUE(arrow);
    // The post's far face is at x = -195. An arrow stopped by the post would have its centre near
    // -225, so a centre past -100 means it went through.
    EXPECT_GT(arrow->GetPosition().x * eng::detail::kUnitsPerMeter, -100);
}

// Beside the live world frame by frame, the copy takes the poses the game gives the bodies Box2D
// does not move, and tells when the live world's make-up changed under it.
TEST_F(WorldCopyTest, FollowsBodiesMovedByTheGameAndNoticesANewMakeUp) {
    eng::GameObject& bone = box("Bone", {0, 100}, {20, 20}, eng::BodyType::Static);
    eng::GameObject& held = box("Held", {100, 100}, {20, 20}, eng::BodyType::Kinematic);
    box("Falling", {200, 300}, {20, 20});
    step();
    std::string error;
    auto copy = bench::WorldCopy::of(live(), error);
    ASSERT_TRUE(copy) << error;
    auto twinAt = [&](eng::Vec2 at) {
        for (b2Body* b = copy->world().GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_dynamicBody && b->GetPosition() == eng::detail::toB2(at)) return true;
        return false;
    };

    bone.transform().setPosition(eng::Vec2{0, 140});
    held.transform().setPosition(eng::Vec2{100, 140});
    step();
    ASSERT_TRUE(copy->follow());
    copy->step(1.0f / 60);
    EXPECT_TRUE(twinAt({0, 140}));
    EXPECT_TRUE(twinAt({100, 140}));

    box("Spawned", {300, 100}, {20, 20});
    step();
    EXPECT_FALSE(copy->follow());
    ASSERT_TRUE(copy = bench::WorldCopy::of(live(), error));
    EXPECT_TRUE(copy->follow());
    bone.get<eng::Rigidbody2D>()->setBodyType(eng::BodyType::Dynamic);  // a fighter falling dead
    step();
    EXPECT_FALSE(copy->follow());
}

// A joint of an unsupported kind must make the whole copy fail, not be left out. The hinge is a
// kind the other test copies, so the refusal has to come from the distance joint, which is added
// straight to the Box2D world.
TEST_F(WorldCopyTest, RefusesAWorldWithAJointItCannotCopy) {
    eng::GameObject& a = box("A", {0, 100}, {20, 20});
    eng::GameObject& b = box("B", {50, 100}, {20, 20});
    a.add<eng::HingeJoint2D>().setConnectedBody(b.get<eng::Rigidbody2D>());
    b2Body* first = live().box2d().GetBodyList();
    b2DistanceJointDef rope;
    rope.Initialize(first, first->GetNext(), first->GetPosition(), first->GetNext()->GetPosition());
    live().box2d().CreateJoint(&rope);

    std::string error;
    EXPECT_FALSE(bench::WorldCopy::of(live(), error));
    EXPECT_NE(error.find("joint type"), std::string::npos) << error;
}

}  // namespace
