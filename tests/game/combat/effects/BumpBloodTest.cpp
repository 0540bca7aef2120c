// Blood from a hard bump of a body part, through real contacts: nothing below the threshold, a spray
// that thickens up to twice the template's at the top of the range, aimed between the way back and
// the way out of the surface, and gone when its drops have lived.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Objects.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/effects/BloodController.hpp"
#include "game/combat/effects/ColliderShapness.hpp"
#include "game/combat/effects/StickmanCollisionController.hpp"
#include "game/foundation/debug/BloodTestSwitchController.hpp"
#include "game/foundation/util/UniversalFunc.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;

namespace {

class BumpBlood : public combat_test::CombatTest {
protected:
    /// A body part 40 x 40 at the origin: a static box on the other side's layer, shedding bump blood.
    GameObject& part() {
        GameObject& o = target("Part", {0, 0}, {40, 40});
        o.add<game::StickmanCollisionController>();
        return o;
    }
    /// A ball of `sharpness` flying from the part's right at `velocity`, with no gravity.
    GameObject& striker(float sharpness, Vec2 velocity) {
        GameObject& o = make("Striker", &arena());
        o.setLayer(content::layer::ArrowA);
        o.transform().setPosition(Vec2{60, 0});
        auto& body = o.add<Rigidbody2D>();
        body.setGravityScale(0);
        body.setVelocity(velocity);
        o.add<CircleCollider2D>().setRadius(8);
        o.add<game::ColliderShapness>().setSharpness(sharpness);
        return o;
    }
    std::vector<GameObject*> sprays() {
        std::vector<GameObject*> found;
        for (auto& o : arena().children())
            if (o->name() == game::BloodController::kBumpTemplate) found.push_back(o.get());
        return found;
    }
};

TEST_F(BumpBlood, StrengthBelowTwoHundredShedsNothingThenTheSprayThickensToTwiceAtEightHundred) {
    struct Case {
        float strength;
        float rateScale;  // 0: no blood
    };
    const Case cases[] = {{199, 0}, {200, 1}, {500, 1.5f}, {800, 2}, {1000, 2}};
    constexpr float speed = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        Ref<GameObject> body(part());
        Ref<GameObject> ball(striker(c.strength / speed, {-speed, 0}));
        step(20);  // it meets the part within the first ten frames
        std::vector<GameObject*> shown = sprays();
        if (c.rateScale == 0) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            auto* blood = shown.front()->get<game::BloodController>();
            EXPECT_NEAR(blood->rateOverTimeScale, c.rateScale, 1e-4f);
            EXPECT_FLOAT_EQ(blood->duration, 0.5f);
            EXPECT_NEAR(shown.front()->transform().position().x, 20, 0.5f) << "at the struck face";
            EXPECT_NEAR(blood->angle, 0, 0.5f) << "straight back out of the face";
        }
        for (GameObject* o : shown) destroy(o);
        destroy(body.get());
        destroy(ball.get());
        step();
    }
    // Bounds that meet leave no range to thicken over: what sheds blood sheds the most.
    part().get<game::StickmanCollisionController>()->maximumDamage = 200;
    striker(0.5f, {-speed, 0});
    step(20);
    ASSERT_EQ(sprays().size(), 1u);
    EXPECT_FLOAT_EQ(sprays().front()->get<game::BloodController>()->rateOverTimeScale, 2);
}

TEST_F(BumpBlood, TheSprayAimsBetweenTheWayBackAndTheFaceAcrossZeroAndGoesWhenItsDropsHaveLived) {
    part();
    // Rising as it comes in: the way back points a little below the face's outward +x (about 350
    // degrees), the face itself at 0; the spray must aim between them, not at their plain mean 175.
    const Vec2 velocity{-600, 100};
    striker(1, velocity);
    ASSERT_TRUE(stepUntil([&] { return !sprays().empty(); }, 60));
    Ref<GameObject> spray(*sprays().front());
    auto* blood = spray->get<game::BloodController>();
    const float back = game::UniversalFunc::vector2ToAngle(-velocity);
    const float between = 360 - (360 - back) / 2;
    EXPECT_NEAR(blood->angle, between, 1);
    EXPECT_FLOAT_EQ(blood->lifeTime, 5);

    step(int(std::lround((blood->duration + blood->lifeTime) * 60)) - 2);
    EXPECT_TRUE(spray);
    step(4);
    EXPECT_FALSE(spray);
}

TEST_F(BumpBlood, BothSpraysCarryTheBloodSwitchWhichAReleaseBuildLeavesAlone) {
    game::BloodTestSwitchController::BloodType.setValue(1);  // blood off, as a test build's S key stores it
    for (const char* name : {game::BloodController::kHitTemplate, game::BloodController::kBumpTemplate}) {
        SCOPED_TRACE(name);
        GameObject* spray = Resources::loadTemplate(name);
        ASSERT_NE(spray, nullptr);
        auto* blood = spray->get<game::BloodTestSwitchController>();
        ASSERT_NE(blood, nullptr);
        EXPECT_EQ(&blood->particle->gameObject(), spray->child(game::BloodController::kParticleChild));

        GameObject& shown = instantiate(*spray, &arena());
        step();
        EXPECT_EQ(shown.get<game::BloodTestSwitchController>(), nullptr) << "gone outside test builds";
        EXPECT_TRUE(shown.child(game::BloodController::kParticleChild)->activeInHierarchy());
        EXPECT_TRUE(shown.child(game::BloodController::kParticleChild)->get<ParticleSystem>()->isPlaying());
    }
}

}  // namespace
