// What skills do when they take effect: the line of fire from the skill's source to the rival, the
// gun shot, the direct strike, the laser and the web, with fighters, bombs and obstacles in between.
#include <cmath>

#include "content/templates/ExplosionTemplates.hpp"
#include "content/templates/ItemTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/combat/projectile/BoomController.hpp"
#include "game/combat/skills/AnimateShotController.hpp"
#include "game/combat/skills/CowboySkillController.hpp"
#include "game/combat/skills/IronmanSkillController.hpp"
#include "game/combat/skills/LazerController.hpp"
#include "game/combat/skills/LineOfFire.hpp"
#include "game/combat/skills/SantaSkillController.hpp"
#include "game/combat/skills/SpiderSilkController.hpp"
#include "game/combat/skills/SpidermanSkillController.hpp"
#include "tests/game/combat/skills/SkillTest.hpp"

using namespace eng;
using combat_test::character::cowboy;
using combat_test::character::ironman;
using combat_test::character::santa;
using combat_test::character::spiderman;
using game::BoomController;
using game::LineOfFire;
using game::StickmanArcherCharacter;

namespace {

// Checks where skills land and what they do there. The first tests call LineOfFire::walk directly
// with things placed on the line, so its stopping rules are pinned without any skill timing. The
// rest dress a fighter in a skill skin and let its cycle fire through useSkill, which returns just
// after the effect has started; their waits are counted from that point. Results are read as
// damage, the frozen state, and the effect components still found in the scene.
class SkillKinds : public combat_test::SkillTest {
protected:
    /// The arena bomb hanging at a point.
    BoomController& bombAt(Vec2 at) {
        GameObject& o = instantiate(*Resources::loadTemplate(content::kBoomTemplate), &arena());
        o.transform().setPosition(at);
        return *o.get<BoomController>();
    }
    /// A wall standing on the ground at x.
    GameObject& wallAt(float x) {
        // The position is the wall's centre, so half its height of 300 is added to rest its foot
        // on the ground.
        return target("Wall", {x, kGround + 150}, {20, 300}, content::layer::Default);
    }
    /// Runs until the fighter's skill cycle next uses the skill and its effect lands.
    void useSkill(StickmanArcherCharacter& f) {
        // A fatal assertion in here leaves this helper but not the test that called it, so a use
        // that never comes also shows up as failures further down.
        game::StickmanArcherController& archer = *f.archer();
        // Without this wait a use still in progress would satisfy the next condition at once, and
        // the same use would be counted twice.
        ASSERT_TRUE(stepUntil([&] { return !archer.UsingSkill; }, 120)) << "the last use is over";
        // The limit is in steps: a reload of 10 s allows 60 x 12 = 720, which is 2 s more than the
        // cycle should need.
        ASSERT_TRUE(stepUntil([&] { return archer.UsingSkill; }, int(60 * (archer.SkillLoadingTime + 2))));
        // The extra 0.02 s is a little over one step, enough for the effect to have landed without
        // letting much of it run.
        seconds(archer.SkillApplyTime + 0.02f);
    }
    static float damageTaken(StickmanArcherCharacter& f) {
        // Measured from the maximum, so it reads 0 for an unhurt fighter and adds up over several
        // blows.
        return f.health->maximumHealth - f.health->currentHealth;
    }
    /// The blow every skill lands (the skins' value).
    static constexpr float kBlow = 120;
};

}  // namespace

TEST_F(SkillKinds, TheLineOfFireEndsAtTheFirstFighterOrObstacleAndSetsOffBombsOnTheWay) {
    enum Thing { fighter, bomb, wall, pickUp };
    struct Case {
        const char* what;
        std::vector<Thing> between;  // from the shooter's side to the rival's
        LineOfFire::End end;
        int target;  // 0: the rival, 1: the fighter in between, -1: none
        int bombsOff;
    };
    const Case cases[] = {
        {"a clear line reaches the rival", {}, LineOfFire::End::character, 0, 0},
        {"a fighter in front of the rival is met instead", {fighter}, LineOfFire::End::character, 1, 0},
        {"a bomb goes off and the line goes on", {bomb}, LineOfFire::End::character, 0, 1},
        {"an obstacle stops it", {wall}, LineOfFire::End::obstacle, -1, 0},
        {"a bomb, then an obstacle", {bomb, wall}, LineOfFire::End::obstacle, -1, 1},
        {"an obstacle shields the bomb behind it", {wall, bomb}, LineOfFire::End::obstacle, -1, 0},
        {"a fighter, then an obstacle", {fighter, wall}, LineOfFire::End::character, 1, 0},
        {"an obstacle, then a fighter", {wall, fighter}, LineOfFire::End::obstacle, -1, 0},
        {"a pick-up is taken and the line goes on", {pickUp}, LineOfFire::End::character, 0, 0},
        {"a pick-up, then a fighter", {pickUp, fighter}, LineOfFire::End::character, 1, 0},
        {"an obstacle keeps the pick-up behind it", {wall, pickUp}, LineOfFire::End::obstacle, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StickmanArcherCharacter& shooter = place("Bowman", -500, true);
        StickmanArcherCharacter& rival = place("Bowman", 500, false);
        std::vector<GameObject*> made;
        StickmanArcherCharacter* between = nullptr;
        std::vector<BoomController*> bombs;
        // The source, the bombs and the pick-ups share the height of the rival's centre, which
        // keeps the line level and makes it pass through them.
        const float lineY = LineOfFire::centreOf(rival).y;
        for (std::size_t i = 0; i < c.between.size(); ++i) {
            // The first thing stands at x = -250 and the second at 50, both between the source at
            // -450 and the rival at 500.
            float x = -250 + 300 * float(i);
            switch (c.between[i]) {
                case fighter:
                    between = &place("Bowman", x, false);
                    made.push_back(&between->gameObject());
                    break;
                case bomb:
                    bombs.push_back(&bombAt({x, lineY}));
                    made.push_back(&bombs.back()->gameObject());
                    break;
                case wall:
                    made.push_back(&wallAt(x));
                    break;
                case pickUp: {
                    GameObject& item = instantiate(*Resources::loadTemplate(content::kShieldItem), &arena());
                    item.transform().setPosition(Vec2{x, lineY});
                    made.push_back(&item);
                    break;
                }
            }
        }
        // The new objects get a step in the world before the line is walked through them.
        step();
        const Vec2 source{-450, lineY};
        LineOfFire line = LineOfFire::walk(shooter, source, rival);
        EXPECT_EQ(line.end, c.end);
        // Where an obstacle ends the line the expected target is null, so a fighter standing
        // behind a wall must not be reported.
        StickmanArcherCharacter* expected = c.target == 0 ? &rival : c.target == 1 ? between : nullptr;
        EXPECT_EQ(line.target.get(), expected);
        int off = 0;
        for (BoomController* b : bombs) off += b->exploded() ? 1 : 0;
        EXPECT_EQ(off, c.bombsOff);
        // Looking at the first entry is enough for these cases: a pick-up met by the line comes
        // first in its list, and one listed second has a wall before it.
        const bool takesPickUp = !c.between.empty() && c.between.front() == pickUp;
        EXPECT_EQ(!shooter.gameObject().descendants<game::ShieldController>().empty(), takesPickUp)
            << "a pick-up met is the shooter's";
        if (c.target != 0) {
            // The margin tells a stop on the way from one at the rival's near side, which already
            // lies a little before its centre.
            EXPECT_LT(line.point.x, LineOfFire::centreOf(rival).x - 100) << "it ends before the rival";
        }
        for (GameObject* o : made) destroy(o);
        destroy(shooter.gameObject());
        destroy(rival.gameObject());
        // The next case places its fighters on the same spots, so this one's must be gone by then.
        step();
    }
}

TEST_F(SkillKinds, TheLinePassesOverDecorationsAndTheShootersOwnBody) {
    StickmanArcherCharacter& shooter = place("Bowman", -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    // Spans from 50 below the ground to 250 above it, midway between the fighters, so the line has
    // to cross it.
    target("Bubble", {0, kGround + 100}, {40, 300}, content::layer::RaySkip);
    step();
    // From inside the shooter's own chest.
    LineOfFire line = LineOfFire::walk(shooter, centreOf(shooter, "BackBone_BBB"), rival);
    EXPECT_EQ(line.end, LineOfFire::End::character);
    EXPECT_EQ(line.target.get(), &rival);
}

TEST_F(SkillKinds, TheGunShotStrikesWhenTheBulletArrivesWithTheBlowsFullPush) {
    StickmanArcherCharacter& f = dressed(cowboy, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    step();
    useSkill(f);
    // Shows that the shot has been fired; without it, the zero damage checked next could also mean
    // that nothing happened.
    ASSERT_EQ(findAll<game::AnimateShotController>().size(), 1u);
    EXPECT_EQ(damageTaken(rival), 0) << "the bullet is still on its way";
    seconds(0.3f);
    EXPECT_EQ(damageTaken(rival), kBlow);
    ASSERT_TRUE(rival.lastImpactInfo);
    // The force is compared by length because its direction depends on where the two fighters
    // stand; the sign of x is checked separately and points away from the shooter.
    EXPECT_NEAR(rival.lastImpactInfo->Force.length(), 1000, 0.01f)
        << "the push is the skill's force, whatever the range";
    EXPECT_GT(rival.lastImpactInfo->Force.x, 0);
    seconds(0.6f);
    EXPECT_TRUE(findAll<game::AnimateShotController>().empty()) << "the shot effect is gone after its impact";
}

TEST_F(SkillKinds, TheGunShotEndsAtAnObstacleAndWithATargetGoneMidFlight) {
    StickmanArcherCharacter& f = dressed(cowboy, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    GameObject& wall = wallAt(0);
    step();
    useSkill(f);
    // Longer than the 0.3 s in which the bullet arrives in the test above, so a bullet that passed
    // the wall would have done its damage by now.
    seconds(0.5f);
    EXPECT_EQ(damageTaken(rival), 0) << "the wall took the bullet";

    destroy(wall);
    // Waits for a fresh use, which comes well after the wall has been destroyed, so this shot has
    // a clear line to the rival.
    useSkill(f);
    ASSERT_EQ(findAll<game::AnimateShotController>().size(), 1u);
    // Destroyed while the shot is in flight, so the effect has to notice that its target no longer
    // exists before it strikes.
    destroy(rival.gameObject());
    seconds(0.3f);
    EXPECT_TRUE(findAll<game::AnimateShotController>().empty()) << "its target gone, the shot removes itself";
}

TEST_F(SkillKinds, TheDirectStrikeLandsAtOnceWhateverStandsBetween) {
    StickmanArcherCharacter& f = dressed(santa, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    wallAt(0);
    step();
    // useSkill is not used here because it returns after the effect has landed, and this test
    // needs the moment before it.
    ASSERT_TRUE(stepUntil([&] { return f.archer()->UsingSkill; }, 60 * 15));
    seconds(f.archer()->SkillApplyTime - 0.05f);
    EXPECT_EQ(damageTaken(rival), 0);
    // Goes from 0.05 s before the apply time to 0.05 s after it. A strike that had to travel like
    // the bullet would still be on its way.
    seconds(0.1f);
    EXPECT_EQ(damageTaken(rival), kBlow);
}

TEST_F(SkillKinds, TheLaserBurnsItsFirstFighterOnceAndVanishesWhenAnotherStepsIn) {
    StickmanArcherCharacter& f = dressed(ironman, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    // Two blows make 240, more than the 200 a Bowman starts with, so the second beam would
    // otherwise find a dead rival.
    rival.health->setMaximumHealth(1000);  // lives through two beams
    step();
    useSkill(f);
    EXPECT_EQ(findAll<game::LazerController>().size(), 1u);
    EXPECT_EQ(damageTaken(rival), kBlow);
    seconds(0.1f);
    EXPECT_EQ(damageTaken(rival), kBlow) << "once, however many steps the beam lasts";
    // Together with the waits before it this comes to about 0.32 s, past the beam's 0.23 s.
    seconds(0.2f);
    EXPECT_TRUE(findAll<game::LazerController>().empty()) << "the beam lasts 0.23 s";

    useSkill(f);
    ASSERT_EQ(findAll<game::LazerController>().size(), 1u);
    EXPECT_EQ(damageTaken(rival), 2 * kBlow);
    // Placed halfway along a beam that is already burning. Had it stood there earlier, it would
    // have been the beam's first fighter and taken the blow.
    StickmanArcherCharacter& intruder = place("Bowman", 0, false);
    step(2);
    EXPECT_TRUE(findAll<game::LazerController>().empty()) << "another fighter in the beam: it is gone";
    EXPECT_EQ(damageTaken(intruder), 0);
}

TEST_F(SkillKinds, TheWebHoldsItsFighterFrozenForThreeSecondsOrUntilItDies) {
    StickmanArcherCharacter& f = dressed(spiderman, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    step();
    useSkill(f);
    ASSERT_EQ(findAll<game::SpiderSilkController>().size(), 1u);
    // The hold is timed from the freeze and not from the use, because the thread needs time to
    // reach the rival.
    ASSERT_TRUE(stepUntil([&] { return rival.freeze(); }, 60)) << "frozen when the thread arrives";
    EXPECT_EQ(damageTaken(rival), 0) << "a web strikes no blow";
    GameObject* web = rival.gameObject().child("SpiderWeb");
    ASSERT_NE(web, nullptr);
    Ref<GameObject> webRef(web);
    // 2.9 s and then 3.1 s bracket the three-second hold.
    seconds(2.9f);
    EXPECT_TRUE(rival.freeze());
    seconds(0.2f);
    EXPECT_FALSE(rival.freeze()) << "released after 3 s";
    EXPECT_FALSE(webRef);

    useSkill(f);
    ASSERT_TRUE(stepUntil([&] { return rival.freeze(); }, 60));
    Ref<GameObject> second(rival.gameObject().child("SpiderWeb"));
    // Makes sure there is a web to lose; an empty Ref would satisfy the last check by itself.
    ASSERT_TRUE(second);
    // The second web has just begun its three seconds, so its disappearance two steps later can
    // come from the death alone.
    rival.health->addHealth(-1000);
    step(2);
    EXPECT_FALSE(second) << "a fighter dying in the web loses it at once";
}

TEST_F(SkillKinds, AThreadReachingAFighterThatDiedOnTheWayLeavesItAlone) {
    StickmanArcherCharacter& f = dressed(spiderman, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 300, false);
    step();
    useSkill(f);
    ASSERT_EQ(findAll<game::SpiderSilkController>().size(), 1u) << "the thread is on its way";
    rival.health->addHealth(-1000);
    // Gives the thread ample time to arrive, as the tests around this one allow 60 steps for the
    // same journey.
    seconds(1);
    EXPECT_EQ(rival.gameObject().child("SpiderWeb"), nullptr);
    EXPECT_FALSE(rival.freeze());
}

TEST_F(SkillKinds, TheWebCatchesTheFighterInFrontOrAnObstacle) {
    StickmanArcherCharacter& f = dressed(spiderman, -300, true);
    StickmanArcherCharacter& rival = place("Bowman", 400, false);
    StickmanArcherCharacter& front = place("Bowman", 100, false);
    step();
    useSkill(f);
    // The front fighter is at 100 and the rival at 400, so the thread reaches the front one first
    // and must end there.
    ASSERT_TRUE(stepUntil([&] { return front.freeze(); }, 60));
    EXPECT_FALSE(rival.freeze());

    // Outlasts the three-second hold, so the first web is over before its fighter is taken away.
    seconds(4);
    destroy(front.gameObject());
    // Takes the front fighter's part in the second half: it stands at 0, between the shooter at
    // -300 and the rival at 400.
    wallAt(0);
    useSkill(f);
    seconds(1);
    EXPECT_FALSE(rival.freeze()) << "the wall caught the thread";
}
