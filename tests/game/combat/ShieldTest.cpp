// A fighter holding a shield bubble takes nothing from projectiles; the bubble lives its duration.
#include "engine/anim/Animator.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ArrowController;
using game::ShieldController;
using game::StickmanArcherCharacter;

namespace {

// Places two fighters opposite each other; the tests hang a bubble on one of them, send the
// player's arrow at the enemy's head and compare the enemy's health before and after. A shot that
// does hurt, once the bubble is gone or from inside the shooter's own, shows that the aim is good,
// so unchanged health elsewhere means protection and not a miss. Bubble lifetimes are counted in
// steps of a sixtieth of a second.
class Shield : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        player_ = &place("Bowman", -300, true);
        enemy_ = &place("Bowman", 300, false);
        step();
    }
    /// Shoots at the enemy's head and lets the arrow fly its course.
    void shootAtHead() {
        // A test may shoot twice, and the archer needs time before it can shoot again. A failed
        // assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return player_->archer()->isShootable(); }, 120));
        shootAt(*player_, centreOf(*enemy_, "Head_HHH"));
        // Two seconds, enough for the arrow to arrive and for its damage to be applied before
        // health is read.
        step(120);
    }
    StickmanArcherCharacter* player_ = nullptr;
    StickmanArcherCharacter* enemy_ = nullptr;
};

}  // namespace

// The test gives this bubble no collider of its own, so the protection is checked as something the
// fighter gets from holding a shield.
TEST_F(Shield, AFighterHoldingABubbleTakesNothingUntilItIsGone) {
    GameObject& bubble = enemy_->gameObject().addChild("shield");
    auto& shield = bubble.add<ShieldController>();
    shield.duration = 30;  // outlives the shot
    step();
    // Nobody assigned the archer: the shield found its holder among its ancestors.
    EXPECT_EQ(shield.archer.get(), enemy_);
    float full = enemy_->health->currentHealth;
    shootAtHead();
    EXPECT_EQ(enemy_->health->currentHealth, full);
    for (ArrowController* a : findAll<ArrowController>())
        EXPECT_NE(a->status(), ArrowController::ArrowStatus::fixedjoint) << "nothing sticks in a shielded fighter";

    destroy(bubble);
    step();
    shootAtHead();
    EXPECT_LT(enemy_->health->currentHealth, full);
}

TEST_F(Shield, TheShootersOwnProjectilesPassThroughItsBubble) {
    // The circle is centred 100 above the fighter's origin with a radius of 110, so it encloses
    // the bow and the arrow starts inside it. Unless the pair is ignored, the arrow would strike
    // its own shooter's bubble.
    GameObject& bubble = player_->gameObject().addChild("shield", true);
    bubble.setLayer(content::layer::RaySkip);
    bubble.setTag("Shield");
    bubble.transform().setLocalPosition({0, 100, 0});
    bubble.add<CircleCollider2D>().setRadius(110);
    bubble.add<ShieldController>().duration = 30;
    step();
    std::vector<ArrowController*> launched;
    // The arrows are gathered while the shot is being announced, so the list holds exactly the one
    // just launched.
    player_->archer()->OnArrowShoot.addListener([&] { launched = findAll<ArrowController>(); });
    float full = enemy_->health->currentHealth;
    shootAtHead();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_TRUE(
        Physics2D::getIgnoreCollision(*launched.front()->getColliders().front(), *bubble.get<Collider2D>()));
    EXPECT_LT(enemy_->health->currentHealth, full) << "the arrow left the bubble and struck";
}

TEST_F(Shield, TheBubbleLivesItsDurationAndSitsMirroredOnALeftFacingFighter) {
    GameObject& bubble = enemy_->gameObject().addChild("shield");
    bubble.transform().setLocalPosition({20, 100, 0});
    auto& shield = bubble.add<ShieldController>();
    shield.duration = 2;
    // The handle outlives the object and turns false once it is destroyed, which a plain reference
    // could not tell.
    Ref<GameObject> handle(bubble);
    step();
    // The archer carries the facing, not the root: the bubble mirrors itself onto the other side.
    EXPECT_LT(bubble.transform().lossyScale().x, 0);
    // Only the sign of x changes: the offset of 20 to one side becomes 20 to the other.
    EXPECT_EQ(bubble.transform().localPosition().x, -20);
    // With the step above this makes 101 steps, about 1.7 s of the 2 s lifetime; the 30 that
    // follow bring it to about 2.2 s.
    step(100);
    EXPECT_TRUE(handle.usable());
    step(30);
    EXPECT_FALSE(handle);
}

TEST_F(Shield, TheBubbleOfTheTemplateTurnsShotsAwayAndFadesInItsLastSecond) {
    ASSERT_TRUE(enemy_->addShield(false, false, 5));
    EXPECT_FALSE(enemy_->addShield(false, false, 5)) << "one is up: only a forced one replaces it";
    step();
    auto bubbles = enemy_->gameObject().descendants<ShieldController>();
    ASSERT_EQ(bubbles.size(), 1u);
    ShieldController& bubble = *bubbles.front();
    Ref<GameObject> handle(bubble.gameObject());
    ASSERT_TRUE(bubble.objCollider);
    EXPECT_TRUE(bubble.gameObject().compareTag("Shield"));
    auto* anim = bubble.gameObject().get<Animator>();
    ASSERT_NE(anim, nullptr);

    float full = enemy_->health->currentHealth;
    shootAtHead();
    EXPECT_EQ(enemy_->health->currentHealth, full);
    for (ArrowController* a : findAll<ArrowController>()) {
        // A stuck arrow becomes a child of the bone it hit, so an archer among its ancestors would
        // mean it went through the bubble.
        EXPECT_EQ(a->gameObject().selfOrAncestors<game::StickmanArcherController>(), nullptr)
            << "no arrow sticks in the fighter behind the bubble";
    }
    // Started 2.2 s ago: it shows until 4 s, fades, and is gone at 5 s.
    step(100);
    EXPECT_TRUE(anim->getBool("show"));
    // From 2.2 s, the 100 steps led to about 3.9 s, just before the fade. These 30 lead to about
    // 4.4 s, where the bubble is fading but still exists, and the last 60 to about 5.4 s, past its
    // end.
    step(30);
    EXPECT_FALSE(anim->getBool("show"));
    EXPECT_TRUE(handle);
    step(60);
    EXPECT_FALSE(handle);
    shootAtHead();
    EXPECT_LT(enemy_->health->currentHealth, full);
}
