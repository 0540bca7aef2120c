// Weapon variants chosen by their anchors, the one powered shot, and the body swap that dresses a
// fighter in another template's weapon while its bow stays drawn.
#include "engine/anim/Animation.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/aim/BowGuideController.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ArrowController;
using game::StickmanArcherController;
using game::WeaponGenerator;

namespace {

// Each test starts with one placed Bowman that has already run a frame, so weapon, clips and
// preview are read from a live fighter.
class WeaponSwitch : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        fighter_ = &place("Bowman", -300, true);
        step();
    }
    StickmanArcherController& archer() { return *fighter_->archer(); }
    // Stands for how far the bow is drawn. The bone is looked up on each call, so a reading taken
    // after a weapon change belongs to the fighter as it is then.
    float handAngle() { return bone(*fighter_, "Hand_HHHAND").transform().localAngle(); }
    game::StickmanArcherCharacter* fighter_ = nullptr;
};

TEST_F(WeaponSwitch, ThePowerVariantFiresItsAnchorsOnceAndKeepsTheDrawnPose) {
    archer().bowling(0.8f, 0.7f);
    float drawn = handAngle();
    fighter_->FreePower();
    ASSERT_EQ(archer().arrowPosition.size(), 2u) << "two fanned anchors";
    EXPECT_FLOAT_EQ(handAngle(), drawn);
    EXPECT_TRUE(archer().anim()->isPlaying("Pulling"));

    archer().shot(400, 20, Vec3(NAN, NAN, 0));
    step(30);
    std::vector<ArrowController*> arrows = findAll<ArrowController>();
    ASSERT_EQ(arrows.size(), 2u);
    // The two anchors fan the shot by 8 degrees. The absolute difference makes the order in which
    // the arrows are found irrelevant.
    EXPECT_NEAR(std::abs(arrows[0]->transform().angle() - arrows[1]->transform().angle()), 8, 0.5f);
    // Firing puts the weapon back to variant 0, so the anchor list shrinks from two to one without
    // another call.
    EXPECT_EQ(archer().weaponID, 0) << "one powered shot";
    ASSERT_EQ(archer().arrowPosition.size(), 1u);
    EXPECT_TRUE(archer().isShootable()) << "the normal anchor was never emptied";

    archer().setWeapon(1);
    EXPECT_TRUE(archer().isShootable()) << "selecting the power variant again loads it at once";
}

TEST_F(WeaponSwitch, TheBodySwapCarriesTheOtherWeaponAndRetiresTheOldAnchors) {
    // Held as a Ref because the anchor outlives the swap for a moment: right after UpdateWeapon()
    // it can still be read and is marked Destroyed, and after the next step the Ref tests false.
    Ref<WeaponGenerator> old = archer().arrowPosition.front();
    archer().SkillStickmanTemplate = "StickmanBigArrow";
    archer().bowling(0.8f, 0.3f);
    float drawn = handAngle();
    archer().SpecialControllableSkill = true;
    archer().UpdateWeapon();
    EXPECT_TRUE(old->Destroyed);
    ASSERT_EQ(archer().arrowPosition.size(), 1u);
    EXPECT_EQ(archer().arrowPosition.front()->arrowTemplate->name(), "BigArrow");
    EXPECT_FLOAT_EQ(archer().arrowLoadingTime, 1.2f);
    EXPECT_FLOAT_EQ(handAngle(), drawn) << "the drawn bow keeps its pose";
    step();
    EXPECT_FALSE(old) << "the old weapon parts are gone";

    // SkillStickmanTemplate still names the other fighter here, so clearing the flag is enough to
    // bring the fighter's own arrow back.
    archer().SpecialControllableSkill = false;
    archer().UpdateWeapon();
    EXPECT_EQ(archer().arrowPosition.front()->arrowTemplate->name(), "Arrow");
}

TEST_F(WeaponSwitch, TheSwapTakesTheSourcesTimingsAlsoFromAFighterWithoutClips) {
    destroy(archer().anim());
    // The destroyed animation goes away with the frame. Without this step the swap would not be
    // tested on a fighter whose anim() is null.
    step();
    ASSERT_EQ(archer().anim(), nullptr);
    archer().SkillStickmanTemplate = "StickmanKnife";
    archer().SpecialControllableSkill = true;
    archer().UpdateWeapon();
    EXPECT_FLOAT_EQ(archer().arrowLoadingTime, 0.6f);
    EXPECT_FLOAT_EQ(archer().delayShot, 0.25f);
}

TEST_F(WeaponSwitch, TheBowsPreviewShowsAndHidesAndIsFoundAgainAfterABodySwap) {
    const Vec2 v{300, 100}, a{0, -400};
    Ref<game::BowGuideController> before = archer().currentGuide();
    ASSERT_TRUE(before);
    ASSERT_FALSE(before->gameObject().activeSelf()) << "hidden until an aim shows it";
    archer().showGuide(v, a, Color::white());
    EXPECT_TRUE(before->gameObject().activeSelf());
    // Measures from the preview's own origin to its last dot. Dots left in a heap at the bow would
    // give a distance near 0 and fail.
    EXPECT_GT(Vec2::distance(before->dots().back()->transform().position().xy(),
                             before->transform().position().xy()),
              50)
        << "the row follows the flight";
    archer().hideGuide();
    EXPECT_FALSE(before->gameObject().activeSelf());

    // The preview hangs on the bow, which a body swap replaces.
    archer().SkillStickmanTemplate = "StickmanBigArrow";
    archer().SpecialControllableSkill = true;
    archer().UpdateWeapon();
    step();
    EXPECT_FALSE(before);
    game::BowGuideController* after = archer().currentGuide();
    ASSERT_NE(after, nullptr);
    archer().showGuide(v, a, Color::white());
    EXPECT_TRUE(after->gameObject().activeSelf());

    // With the preview destroyed, showing and hiding must both get by without one, and
    // currentGuide() must give null instead of the object that is gone.
    destroy(after->gameObject());
    step();
    archer().showGuide(v, a, Color::white());
    archer().hideGuide();
    EXPECT_EQ(archer().currentGuide(), nullptr) << "a bow without a preview shows none";
}

}  // namespace
