// What a fighter shows and sheds around its hits: the headshot cue beside a fighter killed by a head
// hit, the heal cue, and a death that takes the shield bubble and the path mover with it.
#include <gtest/gtest.h>

#include "engine/core/Objects.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::StickmanArcherCharacter;

namespace {

// Checks what a fighter shows when it is hit, healed or killed by calling it directly, with no
// arrow in flight. hit() builds a collision on a named bone and hands it to beHit(), and tips()
// then searches the fighter's descendants for the cue that came of it. The tests keep spawned
// objects in a Ref, which turns false once its object is destroyed, and step to just before and
// just past the moment a cue should end.
class CharacterCues : public combat_test::FighterTest {
protected:
    /// A hit of `damage` on the fighter's bone, as a projectile delivers it.
    void hit(StickmanArcherCharacter& c, const char* boneName, float damage) {
        Collision2D coll;
        coll.otherCollider = bone(c, boneName, true).get<Collider2D>();
        coll.relativeVelocity = {-300, 0};
        c.beHit(damage, coll);
    }
    /// The headshot cues shown beside the fighter.
    static std::vector<GameObject*> tips(StickmanArcherCharacter& c) {
        std::vector<GameObject*> found;
        for (GameObject* o : c.gameObject().allDescendants())
            if (o->name() == StickmanArcherCharacter::kHeadshotTip) found.push_back(o);
        return found;
    }
};

TEST_F(CharacterCues, OnlyAKillingHeadHitShowsTheHeadshotCueOnTheSideTheFighterFaces) {
    struct Case {
        const char* what;
        bool facingRight;
        const char* bone;
        float x;  // where the cue stands in the fighter's rect (100 wide, 200 high, feet at the pivot)
    };
    // The cue stands 30 beyond the edge of the 100-wide rect, on the side faced: 50 + 30 = 80, or
    // -80 when facing left. An x of 0 marks the case that expects no cue.
    const Case cases[] = {{"facing right", true, "Head_HHH", 50 + 30},
                          {"facing left", false, "Head_HHH", -50 - 30},
                          {"a body kill", true, "BackBone_BBB", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StickmanArcherCharacter& fighter = place("Bowman", c.facingRight ? -300 : 300, c.facingRight);
        // Even doubled for the head, 60 takes 120 of the fighter's 200 health, so this hit tests a
        // head hit that does not kill. The 200 that follows is enough on either bone.
        hit(fighter, c.bone, 60);
        EXPECT_TRUE(tips(fighter).empty()) << "the fighter survived the hit";
        hit(fighter, c.bone, 200);
        ASSERT_FALSE(fighter.archer()->alive());
        std::vector<GameObject*> shown = tips(fighter);
        if (c.x == 0) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            Ref<GameObject> tip(*shown.front());
            EXPECT_EQ(tip->parent(), &fighter.gameObject());
            EXPECT_EQ(tip->transform().localPosition(), (Vec3{c.x, 200, 0}));
            // At 60 steps a second 0.8 s is 48 steps, so 47 falls just short of it and the 3 more
            // go past it.
            step(47);
            EXPECT_TRUE(tip);
            step(3);
            EXPECT_FALSE(tip) << "it removes itself after its 0.8 s";
        }
        // Clears this case's fighter away before the next one is placed, and the step gives the
        // removal a frame to happen.
        destroy(fighter.gameObject().parent());
        step();
    }
}

TEST_F(CharacterCues, AHealRaisesTheHealCueOverTheFighterForFiveSeconds) {
    StickmanArcherCharacter& fighter = place("Bowman", -300, true);
    auto cues = [this] {
        std::vector<GameObject*> found;
        // The heal cue is a direct child of the arena, not of the fighter, so tips() would not
        // find it.
        for (auto& o : arena().children())
            if (o->name() == StickmanArcherCharacter::kHealthUpAnimation) found.push_back(o.get());
        return found;
    };
    EXPECT_FALSE(fighter.addHealth(50));
    EXPECT_TRUE(cues().empty()) << "no heal at full health";
    hit(fighter, "BackBone_BBB", 80);
    ASSERT_TRUE(fighter.addHealth(50));
    ASSERT_EQ(cues().size(), 1u);
    Ref<GameObject> cue(*cues().front());
    RectTransform& body = *fighter.archer()->rectTransform();
    Vec2 top = body.transformPoint({body.rect().center().x, body.rect().max().y});
    EXPECT_LT(Vec2::distance(cue->transform().position().xy(), top), 0.01f);
    // Five seconds are 300 steps: the cue must still be there after 298 and be gone after 301.
    step(5 * 60 - 2);
    EXPECT_TRUE(cue);
    step(3);
    EXPECT_FALSE(cue);
}

TEST_F(CharacterCues, DeathTakesTheShieldBubbleAndThePathMoverWithIt) {
    StickmanArcherCharacter& fighter = place("Bowman", 300, false);
    GameObject& bubble = make("Shield", &fighter.gameObject(), true);
    // Long enough to outlast the 31 steps before the check, so the bubble's end can be put down to
    // the death.
    bubble.add<game::ShieldController>().duration = 60;
    Ref<GameObject> shield(bubble);
    GameObject& path = make("Path", &arena(), true);
    make("A", &path, true).transform().setPosition(Vec2{300, FighterTest::kGround});
    make("B", &path, true).transform().setPosition(Vec2{500, FighterTest::kGround});
    auto& mover = fighter.gameObject().add<game::MovableObject>();
    mover.points = path.transform();
    Ref<game::MovableObject> walking(mover);
    step(30);
    // Taken right before the death with no step between, so the last comparison catches any
    // further movement along the path.
    const float x = fighter.transform().position().x;
    ASSERT_GT(x, 300) << "walking along its path";

    fighter.die();
    step();
    EXPECT_FALSE(shield);
    EXPECT_FALSE(walking);
    step(30);
    EXPECT_FLOAT_EQ(fighter.transform().position().x, x) << "the dead fighter stops where it fell";
}

}  // namespace
