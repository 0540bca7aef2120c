// The barriers and the teleport through the real engine: a barrier moves by its animation and
// leaves after its end animation; a carried object glides to one station, jumps to the other and
// is cut loose from bodies outside it.
#include <gtest/gtest.h>

#include "content/templates/ArenaTemplates.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "game/combat/arena/BarrierRotateController.hpp"
#include "game/combat/arena/BarrierVerticalController.hpp"
#include "game/combat/arena/TeleStation.hpp"
#include "game/combat/arena/TeleportContainer.hpp"
#include "game/combat/arena/TeleportController.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::TeleportContainer;

namespace {

// Places objects under the arena, steps the engine a counted number of frames and reads back
// positions, angles and scales. The barrier tests let a rise or turn run for a set time, call
// End() and watch a Ref, which turns false once its object is destroyed. The teleport tests add a
// fixture with two linked stations and attach carriers through carried(); the last one calls the
// simulation switch directly, with no carrier.
class Arena : public combat_test::CombatTest {
protected:
    GameObject& clone(const char* name) {
        GameObject& o = instantiate(*Resources::loadTemplate(name), &arena());
        step();
        return o;
    }
    // Adding 0.5 before the cast rounds to the nearest frame at 60 a second: 3.5 s gives 210
    // frames, and a product just under a whole number loses none.
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(Arena, TheWallRisesAndSinksAwayWhenSentOff) {
    GameObject& barrier = clone(content::kBarrierVerticalTemplate);
    Ref<GameObject> alive = barrier;
    GameObject& wall = *barrier.child("Wall");
    EXPECT_LT(wall.transform().localPosition().y, -200) << "starts in the ground";
    // The wall's collider rises with it: projectiles meet it above the ground only once it is up.
    auto solidAt = [](Vec2 p) { return !Physics2D::overlapCircleAll(p, 1).empty(); };
    // The probe is a fixed point 200 units above the barrier's origin. Testing the same spot
    // before and after the rise shows that the collider moves along with the picture.
    Vec2 high = barrier.transform().position().xy() + Vec2{0, 200};
    EXPECT_FALSE(solidAt(high));
    seconds(content::kBarrierRiseSeconds + 0.1f);
    EXPECT_NEAR(wall.transform().localPosition().y, 0, 0.5f) << "risen";
    EXPECT_TRUE(solidAt(high));
    seconds(1);
    EXPECT_NEAR(wall.transform().localPosition().y, 0, 0.5f) << "stays up until sent off";

    barrier.get<game::BarrierVerticalController>()->End();
    seconds(content::kBarrierRiseSeconds / 2);
    // Asserted, not just expected: wall is a plain reference into the barrier and would dangle in
    // the next check if the barrier had already gone.
    ASSERT_TRUE(alive);
    EXPECT_LT(wall.transform().localPosition().y, -20) << "sinking";
    seconds(content::kBarrierRiseSeconds / 2 + 0.1f);
    EXPECT_FALSE(alive) << "removed by the sink's last frame";
}

TEST_F(Arena, ThePlankTurnsAtItsSpeedAndShrinksAwayWhenSentOff) {
    GameObject& barrier = clone(content::kBarrierRotateTemplate);
    Ref<GameObject> alive = barrier;
    Transform& plank = barrier.child("Plank")->transform();
    seconds(1);
    EXPECT_NEAR(plank.localAngle(), content::kBarrierTurnSpeed, 2);
    // The plank has now turned for 4.5 s in all. Half a second's worth of angle is right only if
    // four seconds make whole turns: at 90 degrees a second, 405 degrees reads as 45.
    seconds(3.5f);
    EXPECT_NEAR(plank.localAngle(), content::kBarrierTurnSpeed / 2, 2) << "round again";

    barrier.get<game::BarrierRotateController>()->End();
    seconds(0.2f);
    ASSERT_TRUE(alive);
    EXPECT_LT(plank.localScale().x, 0.75f);
    seconds(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(Arena, ABarrierWithoutItsAnimatorStays) {
    GameObject& barrier = make("Bare", &arena(), true);
    // End() has no animator here to play a sink. Removal comes with that animation's last frame,
    // so a bare barrier must take the call and still be there a second later.
    barrier.add<game::BarrierVerticalController>().End();
    Ref<GameObject> alive = barrier;
    seconds(1);
    EXPECT_TRUE(alive);
}

class Teleport : public Arena {
protected:
    void SetUp() override {
        Arena::SetUp();
        GameObject& set = clone(content::kTeleportTemplate);
        set.transform().setPosition(Vec2{0, 100});
        step();
        auto& stations = set.get<game::TeleportController>()->stations;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the indexing
        // below and the pointers used by carried() can rely on two stations.
        ASSERT_EQ(stations.size(), 2u);
        from_ = stations[0].get();
        to_ = stations[1].get();
        ASSERT_EQ(from_->teleport.get(), set.get<game::TeleportController>());
    }
    /// An object one unit right of the `from` station, carried at `speed`.
    TeleportContainer& carried(GameObject& o, float speed) {
        o.transform().setPosition(from_->transform().position().xy() + Vec2{1, 0});
        auto& c = o.add<TeleportContainer>();
        c.from = from_;
        c.to = to_;
        c.fromSpeed = speed;
        return c;
    }
    game::TeleStation* from_ = nullptr;
    game::TeleStation* to_ = nullptr;
};

TEST_F(Teleport, GlidesToTheFirstStationThenJumpsToTheOtherAndRests) {
    GameObject& box = make("Box", &arena(), true);
    TeleportContainer& c = carried(box, 10);
    step(6);  // 0.1 s at 10 units a second covers the unit
    EXPECT_TRUE(c.moveFrom);
    EXPECT_NEAR(box.transform().position().x, from_->transform().position().x, 0.01f);
    step();  // the frame that measures the offset as arrived
    EXPECT_FALSE(c.moveFrom);
    EXPECT_EQ(box.transform().position().xy(), to_->transform().position().xy());
    seconds(0.5f);
    EXPECT_EQ(box.transform().position().xy(), to_->transform().position().xy()) << "rests";
}

TEST_F(Teleport, OneCarrierPerObjectAndOnlyJointsInsideItSurvive) {
    GameObject& outside = make("Post", &arena(), true);
    outside.add<Rigidbody2D>().setBodyType(BodyType::Static);
    GameObject& box = make("Box", &arena(), true);
    box.add<Rigidbody2D>();
    GameObject& part = box.addChild("Part", true);
    auto& partBody = part.add<Rigidbody2D>();
    auto& inner = box.add<HingeJoint2D>();
    inner.setConnectedBody(&partBody);
    Ref<Joint2D> kept = inner;
    Ref<Joint2D> toOutside = box.add<FixedJoint2D>();
    toOutside->setConnectedBody(outside.get<Rigidbody2D>());
    GameObject& hidden = part.addChild("Hidden", true);
    // The joint on this inactive object is cut only if the search for joints covers inactive
    // descendants too. It is given no connected body, which ties it to the world.
    hidden.setActive(false);
    Ref<Joint2D> toWorld = hidden.add<FixedJoint2D>();

    // Both carriers are added before a frame runs, so the single step must settle which one stays
    // and cut the joints. The hinge survives because Box and Part both belong to the carried
    // object; the joint to Post goes because Post does not.
    Ref<TeleportContainer> first = carried(box, 1);
    carried(box, 10);
    step();
    EXPECT_FALSE(first) << "the newer carrier replaces the older";
    EXPECT_EQ(box.getAll<TeleportContainer>().size(), 1u);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(toOutside);
    EXPECT_FALSE(toWorld) << "a joint to the world holds it from outside too";
}

TEST_F(Teleport, SimulationSwitchesOffAndOnForEverythingUnderTheObject) {
    GameObject& box = make("Box", &arena(), true);
    auto& ownShape = box.add<BoxCollider2D>();
    GameObject& part = box.addChild("Part", true);
    auto& body = part.add<Rigidbody2D>();
    auto& shape = part.add<BoxCollider2D>();
    GameObject& hidden = part.addChild("Hidden", true);
    hidden.setActive(false);
    auto& hiddenBody = hidden.add<Rigidbody2D>();
    auto& hiddenShape = hidden.add<BoxCollider2D>();
    auto& hinge = hidden.add<HingeJoint2D>();
    hinge.setConnectedBody(&body);
    GameObject& other = make("Other", &arena(), true);
    auto& otherBody = other.add<Rigidbody2D>();
    step();
    // Off comes first, so the second pass shows that switching on restores what the first took
    // away, and not merely that components start out enabled.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        TeleportContainer::enableSimulation(box.transform(), on);
        for (Rigidbody2D* b : {&body, &hiddenBody}) EXPECT_EQ(b->simulated(), on);
        for (Collider2D* c : {static_cast<Collider2D*>(&shape), static_cast<Collider2D*>(&hiddenShape)})
            EXPECT_EQ(c->enabled(), on);
        EXPECT_EQ(hinge.enabled(), on);
        EXPECT_TRUE(ownShape.enabled()) << "the object itself is not under it";
        EXPECT_TRUE(otherBody.simulated()) << "nothing outside the object";
        // Height is read after the switch, then gravity gets ten frames. While off, the part stays
        // put and the comparison is false; while on, it must end lower.
        const float y = part.transform().position().y;
        step(10);
        EXPECT_EQ(part.transform().position().y < y, on) << "a part falls only while simulated";
    }
}

}  // namespace
