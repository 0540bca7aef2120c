// A hit's blood: real shots both ways spray from the wound back towards the shooter, thicker for more
// damage, a moment longer for the killing hit, and the spray goes once its drops have lived; a skill's
// ray hit bleeds where the ray entered.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Objects.hpp"
#include "game/combat/effects/BloodController.hpp"
#include "game/combat/effects/BloodCountController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::BloodController;
using game::StickmanArcherCharacter;

namespace {

// Finds the blood sprays on a fighter's body by their template name and turns their local angle
// into a world direction. The tests make hits by real arrows or by calling beHit, then check where
// the spray hangs, which way it points, how dense it is and how long it lives. The last found
// spray is taken as the newest.
class HitBlood : public combat_test::FighterTest {
protected:
    /// The hit sprays on the fighter's body (which a death takes out of the character).
    static std::vector<GameObject*> sprays(StickmanArcherCharacter& c) {
        std::vector<GameObject*> found;
        for (GameObject* o : c.archer()->gameObject().allDescendants())
            if (o->name() == BloodController::kHitTemplate) found.push_back(o);
        return found;
    }
    /// The spray's direction in the world.
    static Vec2 worldDirection(GameObject& spray) {
        // The angle is local to the struck part, which may be turned or mirrored, so it has to go
        // through the transform before it can be compared with the shooter's side.
        return spray.transform().transformDirection(Vec2::fromAngle(spray.get<BloodController>()->angle));
    }
};

TEST_F(HitBlood, ShotsBothWaysSprayBackTowardsTheShooterAndTheKillingHitSpraysLonger) {
    for (bool playerShoots : {true, false}) {
        SCOPED_TRACE(playerShoots ? "the player shoots" : "the enemy shoots");
        StickmanArcherCharacter& player = place("Bowman", -300, true);
        StickmanArcherCharacter& enemy = place("Bowman", 300, false);
        StickmanArcherCharacter& shooter = playerShoots ? player : enemy;
        StickmanArcherCharacter& victim = playerShoots ? enemy : player;
        step();
        const float backwards = playerShoots ? -1 : 1;  // the shooter's side, seen from the victim
        const float damage = 100;                       // the bow's arrow in the body; 200 health
        // Two hits of 100 use up the 200 health: the first leaves the victim alive and sprays for
        // 0.12 s, the second kills and sprays for 0.13 s.
        for (float seconds : {0.12f, 0.13f}) {
            SCOPED_TRACE(seconds);
            ASSERT_TRUE(stepUntil([&] { return shooter.archer()->isShootable(); }, 120));
            // Earlier sprays may still be there, so a new hit is recognised by the count rising
            // above this.
            const std::size_t before = sprays(victim).size();
            shootAt(shooter, centreOf(victim, "BackBone_BBB"));
            ASSERT_TRUE(stepUntil([&] { return sprays(victim).size() > before; }, 120));
            GameObject& spray = *sprays(victim).back();
            auto* blood = spray.get<BloodController>();
            EXPECT_EQ(spray.parent()->name(), game::StickmanStartGenerator::colliderName)
                << "on the struck part";
            EXPECT_FLOAT_EQ(blood->duration, seconds);
            // For 100 damage this is 200 / 140, about 1.43.
            EXPECT_NEAR(blood->rateOverTimeScale, 2 * damage / 140, 1e-5f);
            // The sign turns both cases into one check: with the player shooting from the left,
            // the spray must point to negative x, and -1 makes that positive.
            EXPECT_GT(worldDirection(spray).x * backwards, 0.5f);
        }
        ASSERT_FALSE(victim.archer()->alive());
        Ref<GameObject> last(*sprays(victim).back());
        // The killing spray lasts 0.13 s and its drops 5 s more: 5.13 * 60 rounds to 308 frames.
        // It must still be there after 306 and be gone after 310.
        step(int(std::lround((0.13f + 5) * 60)) - 2);
        EXPECT_TRUE(last);
        step(4);
        EXPECT_FALSE(last);
        // Both fighters go with their parents, and the step lets the removal finish before the
        // next pass places a new pair at the same spots.
        destroy(player.gameObject().parent());
        destroy(enemy.gameObject().parent());
        step();
    }
}

TEST_F(HitBlood, ARayHitBleedsWhereTheRayEnteredAndAnExplosionDoesNot) {
    StickmanArcherCharacter& enemy = place("Bowman", 300, false);
    step();
    // The ray starts 200 to the left of the body's centre and runs right, so the entry point must
    // have a smaller x than the centre.
    const Vec2 from = centreOf(enemy, "BackBone_BBB") - Vec2{200, 0};
    enemy.beHit(40, from, {1, 0});
    std::vector<GameObject*> shown = sprays(enemy);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LT(shown.front()->transform().position().x, centreOf(enemy, "BackBone_BBB").x)
        << "on the near side";
    EXPECT_NEAR(shown.front()->get<BloodController>()->rateOverTimeScale, 2 * 40.0f / 140, 1e-5f);
    EXPECT_LT(worldDirection(*shown.front()).x, 0) << "back along the ray";

    enemy.beHit(40, Collision2D{});  // an explosion: no contact to bleed from
    // No frame has passed since the first hit, so its spray is still counted and a second one
    // would make two.
    EXPECT_EQ(sprays(enemy).size(), 1u);
}

TEST_F(HitBlood, TheDamageNumberFloatsOverTheHeadForTwoSeconds) {
    StickmanArcherCharacter& enemy = place("Bowman", 300, false);
    step();
    auto numbers = [this] {
        // The numbers hang on the arena, not on the fighter, so they are looked for among the
        // arena's direct children.
        std::vector<GameObject*> found;
        for (auto& o : arena().children())
            if (o->name() == game::BloodCountController::kTemplate) found.push_back(o.get());
        return found;
    };
    enemy.bloodCount();
    ASSERT_EQ(numbers().size(), 1u);
    Ref<GameObject> number(*numbers().front());
    EXPECT_EQ(number->get<game::BloodCountController>()->text->text(), "-1000");
    enemy.headshot = true;
    enemy.bloodCount();
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers().back()->get<game::BloodCountController>()->text->text(), "-2000");
    RectTransform& body = *enemy.archer()->rectTransform();
    // The expected spot is 36 units above the middle of the body's top edge, in the body's own
    // space. No frame passes between the call and the check, so the number has had no time to
    // drift.
    const Vec2 top = body.transformPoint(Vec2{body.rect().center().x, body.rect().max().y + 36});
    EXPECT_LT(Vec2::distance(number->transform().position().xy(), top), 0.01f);
    // Two seconds are 120 frames; the number is looked at after 118 and again after 122.
    step(118);
    EXPECT_TRUE(number);
    step(4);
    EXPECT_FALSE(number);
}

}  // namespace
