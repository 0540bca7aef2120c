// When skills fire: the animated skill reloads, then waits for its fighter to stand idle and unfrozen
// with a living rival; the skill body is worn once reloaded and given back after its one shot.
#include <memory>

#include "engine/core/Time.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/skills/StickmanControllableSkillController.hpp"
#include "game/combat/skills/StickmanSkillController.hpp"
#include "tests/game/combat/skills/SkillTest.hpp"

using namespace eng;
using combat_test::character::cowboy;
using combat_test::character::xcap;
using game::StickmanArcherCharacter;
using game::StickmanArcherController;

namespace {

// Checks the timing of the two skill cycles a skin can bring: the animated one in SkillController
// and the worn body in ControllableSkillController. The tests attach counters to the fighter's use
// and apply events, take a first step after which the cycle exists, and then advance time to just
// before and just after a moment that matters. A cycle expected to end with its fighter is watched
// through a Ref taken while the fighter still lives.
class SkillCycle : public combat_test::SkillTest {
protected:
    /// Counts the skill's uses and applications on a fighter.
    struct Counts {
        int used = 0, applied = 0;
    };
    static std::shared_ptr<Counts> count(StickmanArcherCharacter& f) {
        // Shared because the listeners stay on the fighter's events and may outlive the test's own
        // handle. Counting begins here, so the tests call this before time runs.
        auto counts = std::make_shared<Counts>();
        f.archer()->OnUseSkill.addListener([counts] { ++counts->used; });
        f.archer()->OnApplySkill.addListener([counts] { ++counts->applied; });
        return counts;
    }
};

}  // namespace

TEST_F(SkillCycle, AnAnimatedSkillWaitsItsReloadThenFiresWhenTheFighterCanAct) {
    StickmanArcherCharacter& cowboyFighter = dressed(cowboy, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    StickmanArcherController& archer = *cowboyFighter.archer();
    auto n = count(cowboyFighter);
    step();
    ASSERT_TRUE(archer.SkillController) << "a skin with a skill clip gets the animated cycle";
    EXPECT_FALSE(archer.ControllableSkillController);
    const float reload = archer.SkillLoadingTime;
    // The waits below subtract from the reload, so a very short one would make them negative and
    // the test meaningless.
    ASSERT_GT(reload, 1);
    seconds(reload - 0.2f);
    EXPECT_EQ(n->used, 0) << "still reloading";
    // Brackets the first use: 0.2 s before the reload is over and 0.2 s after it.
    seconds(0.4f);
    EXPECT_EQ(n->used, 1);
    seconds(archer.SkillApplyTime + 0.05f);
    EXPECT_EQ(n->applied, 1) << "its effect lands partway through the clip";
    EXPECT_EQ(archer.rival.get(), &rival);

    // The next use comes a reload after the last one began.
    seconds(reload - 0.6f - archer.SkillApplyTime);
    // The waits so far add up to 2 x reload - 0.35 s, the apply time cancelling out; with a reload
    // of 10 s that is 19.65 s, shortly before the second use at about 20. The next 0.6 s carries
    // it past, to 20.25 s.
    EXPECT_EQ(n->used, 1);
    seconds(0.6f);
    EXPECT_EQ(n->used, 2);
}

TEST_F(SkillCycle, TheAnimatedSkillWaitsWhileTimeStandsStillTheFighterIsFrozenOrNoRivalLives) {
    StickmanArcherCharacter& f = dressed(cowboy, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    auto n = count(f);
    step();
    const float reload = f.archer()->SkillLoadingTime;

    Time::setTimeScale(0);
    seconds(reload + 5);
    EXPECT_EQ(n->used, 0) << "no game time passes at time scale 0";
    // The time scale is shared by the whole game, so it has to be put back before the next waits
    // can mean anything.
    Time::setTimeScale(1);

    // Killed before the first reload is over. The skill then finishes reloading with nobody to aim
    // at and is held back by that alone.
    rival.health->addHealth(-1000);
    seconds(reload + 5);
    EXPECT_EQ(n->used, 0) << "no living rival: it keeps waiting";

    // Frozen before the new rival arrives; otherwise the reloaded skill could fire the moment a
    // target exists.
    f.setFreeze(true);
    StickmanArcherCharacter& next = place("Bowman", 400, false);
    seconds(3);
    EXPECT_EQ(n->used, 0) << "a frozen fighter does not start it";
    f.setFreeze(false);
    // A fifth of a second is enough because the reload ended long ago and is not started again by
    // the waiting.
    seconds(0.2f);
    EXPECT_EQ(n->used, 1) << "once it stands idle again, at the new rival";
    EXPECT_EQ(f.archer()->rival.get(), &next);
}

TEST_F(SkillCycle, TheAnimatedCycleEndsWithItsFighter) {
    StickmanArcherCharacter& f = dressed(cowboy, -300, true);
    place("Bowman", 300, false);
    auto n = count(f);
    step();
    // Taken after the step that creates the cycle and before the death that ends it; an empty Ref
    // would make the last check pass for nothing.
    Ref<game::StickmanSkillController> cycle(f.archer()->SkillController.get());
    f.health->addHealth(-1000);
    seconds(f.archer()->SkillLoadingTime + 1);
    EXPECT_EQ(n->used, 0);
    EXPECT_FALSE(cycle) << "a dead fighter's cycle removes itself";
}

TEST_F(SkillCycle, ASkillBodyIsWornAfterItsReloadButNeverBeforeASecondAndGivenBackAfterItsShot) {
    StickmanArcherCharacter& f = dressed(xcap, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    StickmanArcherController& archer = *f.archer();
    auto n = count(f);
    // Set before the first step, so the cycle starts out with the short reload.
    archer.SkillLoadingTime = 0.5f;
    step();
    ASSERT_TRUE(archer.ControllableSkillController) << "a skin without a clip brings a skill body";
    EXPECT_FALSE(archer.SkillController);
    const std::size_t own = archer.arrowPosition.size();

    // A shot before the body is worn changes nothing.
    shootAt(f, centreOf(rival, "BackBone_BBB"));
    // 0.7 s is past the 0.5 s reload but short of 1 s, so a body worn at the bare reload time
    // would be caught here. The next 0.35 s goes past the full second.
    seconds(0.7f);
    EXPECT_FALSE(archer.SpecialControllableSkill);
    EXPECT_EQ(n->applied, 0);
    seconds(0.35f);
    EXPECT_TRUE(archer.SpecialControllableSkill) << "worn 1 s after the start, not 0.5 s";
    EXPECT_EQ(n->used, 1);
    step();
    EXPECT_EQ(archer.arrowPosition.size(), 5u) << "the skill body's five-arrow fan";

    // A fighter that has just put on the body may not be ready to shoot, and a shot made too early
    // would not count as the skill's.
    ASSERT_TRUE(stepUntil([&] { return archer.isShootable(); }, 120));
    shootAt(f, centreOf(rival, "BackBone_BBB"));
    ASSERT_TRUE(stepUntil([&] { return !archer.SpecialControllableSkill; }, 60));
    EXPECT_EQ(n->applied, 1) << "the shot made with it applies the skill once";
    step();
    EXPECT_EQ(archer.arrowPosition.size(), own) << "the fighter's own bow is back";
    // Again 0.9 s and then 1.1 s around the same one-second wait, now measured from the moment the
    // body was given back.
    seconds(0.9f);
    EXPECT_FALSE(archer.SpecialControllableSkill);
    seconds(0.2f);
    EXPECT_TRUE(archer.SpecialControllableSkill) << "worn again a reload later";
    EXPECT_EQ(n->applied, 1);
}

TEST_F(SkillCycle, ASkillBodyCycleIsDroppedOnceItsFighterDies) {
    StickmanArcherCharacter& f = dressed(xcap, -300, true);
    place("Bowman", 300, false);
    auto n = count(f);
    step();
    Ref<game::StickmanControllableSkillController> cycle(f.archer()->ControllableSkillController.get());
    f.health->addHealth(-1000);
    // Waits longer than a whole reload, so a cycle that had survived its fighter would have had
    // time to use the skill.
    seconds(f.archer()->SkillLoadingTime + 1);
    EXPECT_EQ(n->used, 0);
    EXPECT_FALSE(cycle);
}
