// What a death flings away: the bow leaves the hand as loose debris, forwards for either facing, comes
// to rest on the ground (not above it, not in it) and goes with the corpse; a part flung itself flies
// along its own axes, once, and goes when its time is up; a placeholder flings its own first part.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/core/Objects.hpp"
#include "game/combat/effects/ObjectBreakout.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ObjectBreakout;
using game::StickmanArcherCharacter;

namespace {

// Kills fighters or enables a breakout directly, then follows the loose part by its velocity, its
// resting height and the frame in which it disappears. Bows are looked up in the arena by name and
// nearness to their thrower, since they no longer belong to the fighter. Refs outlive the parts
// they watch, so the tests can check for removal a few frames either side of the time limit.
class Breakout : public combat_test::FighterTest {
protected:
    GameObject* debris(float nearX) {
        GameObject* best = nullptr;
        // Two bows can lie in the arena at once, so the one closest in x to the given place wins.
        // The result is null if none hangs directly under the arena.
        for (auto& o : arena().children())
            if (o->name() == "BowDebris" && (!best || std::abs(o->transform().position().x - nearX) <
                                                          std::abs(best->transform().position().x - nearX)))
                best = o.get();
        return best;
    }
    static bool holdsABow(StickmanArcherCharacter& c) {
        // A bow awaiting destruction can still be listed among the descendants, so it must not
        // count as held.
        for (GameObject* o : c.gameObject().allDescendants())
            if (o->name() == "Bow" && !o->pendingDestroy()) return true;
        return false;
    }
    /// The lowest world point of an object's box collider.
    static float lowest(GameObject& o) {
        auto* box = o.get<BoxCollider2D>();
        const Vec2 half = box->size() / 2;
        // Which corner is lowest depends on how the object lies, so all four go through its
        // transform. The caller must pass an object with a box collider.
        float y = std::numeric_limits<float>::max();
        for (Vec2 corner : std::array<Vec2, 4>{Vec2{-half.x, -half.y}, Vec2{half.x, -half.y},
                                               Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
            y = std::min(y, o.transform().transformPoint(box->offset() + corner).y);
        return y;
    }
};

TEST_F(Breakout, ADeathFlingsTheBowForwardsForEitherFacingToRestOnTheGroundUntilTheCorpseGoes) {
    StickmanArcherCharacter& player = place("Bowman", -300, true);
    StickmanArcherCharacter& enemy = place("Bowman", 300, false);
    step();
    ASSERT_TRUE(holdsABow(player));
    player.die();
    enemy.die();
    step();
    EXPECT_FALSE(holdsABow(player));
    EXPECT_FALSE(holdsABow(enemy));
    Ref<GameObject> thrownRight(debris(-300)), thrownLeft(debris(300));
    ASSERT_TRUE(thrownRight);
    ASSERT_TRUE(thrownLeft);
    // Had just one bow been thrown, both lookups would return it, so the pair must be shown to be
    // distinct before their directions are compared.
    ASSERT_NE(thrownRight.get(), thrownLeft.get());
    EXPECT_GT(thrownRight->get<Rigidbody2D>()->velocity().x, 0)
        << "the right-facing fighter's bow flies right";
    EXPECT_LT(thrownLeft->get<Rigidbody2D>()->velocity().x, 0) << "the left-facing fighter's bow flies left";
    EXPECT_GT(thrownRight->get<Rigidbody2D>()->velocity().y, 0);

    step(4 * 60);
    for (GameObject* bow : {thrownRight.get(), thrownLeft.get()}) {
        EXPECT_NEAR(lowest(*bow), kGround, 3) << "lying on the ground";
        EXPECT_LT(bow->get<Rigidbody2D>()->velocity().length(), 5);
    }
    // The deaths are 241 frames back, so this stops 5 frames short of the corpse's lifetime and
    // the next 8 end 3 past it. With a lifetime of 10 s: 241 + 354 = 595, then 603, around 600.
    step(int((game::StickmanUpdater::kCorpseLifetime - 4) * 60) - 6);
    EXPECT_TRUE(thrownRight);
    step(8);
    EXPECT_FALSE(thrownRight);
    EXPECT_FALSE(thrownLeft);
}

TEST_F(Breakout, APartFlungItselfFliesAlongItsOwnAxesOnceAndGoesWhenItsTimeIsUp) {
    for (bool withBody : {true, false}) {
        SCOPED_TRACE(withBody ? "with a body" : "without a body");
        GameObject& fighter = make("Fighter", &arena(), true);
        fighter.setActive(false);  // as on a template, so nothing acts while it is put together
        GameObject& hat = make("Hat", &fighter, true);
        hat.transform().setLocalAngle(90);  // its own +y points along the world's -x
        if (withBody) {
            hat.add<Rigidbody2D>().setBodyType(BodyType::Static);
            hat.add<BoxCollider2D>().setSize({20, 20});
        }
        auto& breakout = hat.add<ObjectBreakout>();
        // Equal bounds leave one possible force, (0, 30) in the hat's own axes. Turned by the
        // hat's 90 degrees it points along (-30, 0), hence the checks for a negative x and a y
        // near zero.
        breakout.breakForceMin = breakout.breakForceMax = {0, 30};
        breakout.destroytime = 1;
        int raised = 0;
        breakout.onBreakOut.addListener([&] { ++raised; });
        // Disabled before the fighter becomes active, so that enabling it later is what sets off
        // the fling.
        breakout.setEnabled(false);
        fighter.setActive(true);
        step();
        Ref<GameObject> part(hat);

        breakout.setEnabled(true);
        EXPECT_EQ(raised, 1);
        if (withBody) {
            EXPECT_EQ(hat.parent(), &arena()) << "out of its fighter, under the canvas";
            const Vec2 v = hat.get<Rigidbody2D>()->velocity();
            EXPECT_LT(v.x, -1);
            EXPECT_NEAR(v.y, 0, 1);
        }
        breakout.setEnabled(false);
        breakout.setEnabled(true);
        EXPECT_EQ(raised, 1) << "once only";
        // 58 frames fall just short of the one-second destroytime; four more make 62, just past
        // it.
        step(58);
        EXPECT_TRUE(part);
        step(4);
        EXPECT_FALSE(part);
        destroy(fighter);
        step();
    }
}

TEST_F(Breakout, AFightersPlaceholderFlingsItsFirstPartWhenTheFighterDies) {
    game::StickmanUpdater& placeholder = placeholderAt(300, false);
    GameObject& flag = make("Flag", &placeholder.gameObject(), true);
    auto& breakout = flag.add<ObjectBreakout>();
    breakout.destroytime = 0.5f;
    breakout.setEnabled(false);
    int raised = 0;
    breakout.onBreakOut.addListener([&] { ++raised; });
    placeholder.stickmanName = "Bowman";
    placeholder.gameObject().setActive(true);
    step();
    EXPECT_EQ(raised, 0);
    // No frame is stepped between die() and the check, so the event has to be raised within the
    // call itself.
    placeholder.stickman->die();
    EXPECT_EQ(raised, 1);
}

}  // namespace
