// What a weapon shows as it is used: the throw's picture and its effect (never within half a second
// of the weapon appearing), the effect copies that clear themselves away, and the bow string that
// follows the nock and straightens for good when its fighter falls.
#include <cmath>

#include "content/templates/ExplosionTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/projectile/BottleBreakAnimation.hpp"
#include "game/combat/projectile/BottleBreakAnimationController.hpp"
#include "game/combat/projectile/ExplodeBehavior.hpp"
#include "game/combat/projectile/GrenadeExplodeAnimationController.hpp"
#include "game/combat/projectile/LineDrawer.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;

namespace {

// Checks how weapon effects start and how they end. The throw test calls StartShoot and EndShoot
// on the weapon's trigger and counts the effect copies by their components. The string tests draw
// the bow with bowling, let a step lay the two halves, and compare where the halves end. Objects
// that are expected to remove themselves are held by Ref, which turns false once they are gone.
class ShotEffects : public combat_test::FighterTest {};

/// The far end of a laid string half, in its drawer's space.
Vec2 endOf(const RectTransform& line) {
    // A half starts at its local position and runs along its angle for its width: from (0, 10) at
    // angle 0 with width 30 it ends at (30, 10).
    return line.localPosition().xy() + Vec2::fromAngle(line.localAngle()) * line.sizeDelta().x;
}

}  // namespace

TEST_F(ShotEffects, AThrowPlaysItsEffectOnlyHalfASecondAfterTheWeaponAppeared) {
    struct Case {
        const char* fighter;
        float secondsAfter;
        bool plays;
    };
    const Case cases[] = {
        {"Snowboy", 0.4f, false},
        {"Snowboy", 0.6f, true},
        {"StickmanGrenade", 0.4f, false},
        {"StickmanGrenade", 0.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fighter) + " at " + std::to_string(c.secondsAfter));
        game::StickmanArcherCharacter& f = place(c.fighter, 0, true);
        game::ShotEffectTrigger* trigger = f.archer()->gameObject().get<game::ShotEffectTrigger>();
        ASSERT_NE(trigger, nullptr);
        // One step for the weapon to appear, then 24 or 36 more, on either side of the 30 that
        // make half a second. Rounding keeps a float product just under a whole number from losing
        // a step.
        step(1 + int(std::lround(c.secondsAfter * 60)));
        auto copies = [] {
            // Both effect components are counted together, so the same check serves both fighters.
            return findAll<game::BottleBreakAnimation>().size() + findAll<game::ExplodeBehavior>().size();
        };
        // Effects that exist before the throw are subtracted, so the check sees just what the
        // throw added.
        const std::size_t before = copies();
        trigger->StartShoot();
        EXPECT_TRUE(trigger->image->enabled()) << "the swish shows for the throw";
        trigger->EndShoot();
        EXPECT_FALSE(trigger->image->enabled());
        // No step has run since StartShoot, so the copy has to be made within the two calls
        // themselves.
        EXPECT_EQ(copies() - before, c.plays ? 1u : 0u);
        destroy(f.gameObject());
        // A second is enough for a copy to clear itself away before the next case counts.
        step(60);
    }
}

TEST_F(ShotEffects, AnEffectCopyGoesWhenItsParticlesAreOverOrAtOnceWithoutAny) {
    GameObject& holder = make("Holder", &arena(), true);
    GameObject& puff = content::addSnowPuff(holder, "Puff");
    GameObject& bare = holder.addChild("Bare", true);
    bare.add<game::BottleBreakAnimation>();
    bare.setActive(false);
    step();
    puff.get<game::BottleBreakAnimation>()->PlayParticle();
    bare.get<game::BottleBreakAnimation>()->PlayParticle();
    step();
    // The originals are inactive and still carry the component, so finding one means that they
    // were passed over and the puff's copy is what remains.
    std::vector<game::BottleBreakAnimation*> running = findAll<game::BottleBreakAnimation>();
    ASSERT_EQ(running.size(), 1u) << "the copy without particles went at once";
    Ref<game::BottleBreakAnimation> copy(running.front());
    EXPECT_EQ(copy->gameObject().parent(), &arena()) << "under the canvas, where the hand was";
    EXPECT_NE(copy->particle.get(), puff.getInChildren<ParticleSystem>(true)) << "its own particles";
    EXPECT_TRUE(puff.activeSelf() == false) << "the original stays as it was";
    step(60);
    EXPECT_FALSE(copy) << "gone once its snow has settled";
}

TEST_F(ShotEffects, TheStringFollowsTheNockAndOnceLetGoStaysStraight) {
    game::StickmanArcherCharacter& f = place("Bowman", 0, true);
    step();
    auto* string = f.archer()->gameObject().getInChildren<game::LineDrawer>();
    ASSERT_NE(string, nullptr);
    Ref<game::LineDrawer> drawer(string);
    RectTransform& line1 = *string->line1;
    RectTransform& line2 = *string->line2;
    Transform& nock = *string->center;
    f.archer()->bowling(1, 0.5f);
    step();
    // The nock's world position is brought into the drawer's space, the one endOf answers in;
    // comparing the two directly would mix spaces.
    Vec2 nockHere = string->transform().inverseTransformPoint(nock.position().xy());
    EXPECT_NEAR((endOf(line1) - nockHere).length(), 0, 0.05f) << "the upper half meets the drawn nock";
    EXPECT_NEAR((endOf(line2) - nockHere).length(), 0, 0.05f) << "so does the lower";
    EXPECT_GT(std::abs(line1.localAngle() - line2.localAngle()), 20) << "bent to the arrow";

    // The drawer removes itself after this, so string must not be used past the next step. The two
    // lines outlive it and are read through their own references.
    string->DestroyLine();
    step();
    EXPECT_FALSE(drawer) << "the drawer is gone: nothing lays the string again";
    // Straight halves meet midway between their fixed ends: from (0, 40) and (0, -40) each is 40
    // long and ends at (0, 0).
    Vec2 middle = (line1.localPosition().xy() + line2.localPosition().xy()) / 2;
    EXPECT_NEAR((endOf(line1) - middle).length(), 0, 0.05f);
    EXPECT_NEAR((endOf(line2) - middle).length(), 0, 0.05f);
    // Draws further than before and gives a surviving drawer ten steps in which to bend the string
    // again.
    f.archer()->bowling(1, 0.9f);
    step(10);
    EXPECT_NEAR((endOf(line1) - middle).length(), 0, 0.05f) << "however the hand moves on";
}

TEST_F(ShotEffects, AFallingFightersBowLetsItsStringGo) {
    game::StickmanArcherCharacter& f = place("Bowman", 0, true);
    step();
    Ref<game::LineDrawer> drawer(f.archer()->gameObject().getInChildren<game::LineDrawer>());
    // Without a drawer to begin with, the check at the end would pass for nothing.
    ASSERT_TRUE(drawer);
    f.archer()->bowling(1, 0.5f);
    step();
    f.health->addHealth(-1000);
    step();
    EXPECT_FALSE(drawer) << "at death the string is straightened and left, or the bow flung whole";
}
