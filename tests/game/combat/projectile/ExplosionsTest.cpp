// The arena bomb and the damage explosion: who dies or takes the blow, who is spared, and that each
// goes off once however many things set it off.
#include <memory>

#include "content/templates/ExplosionTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/combat/projectile/BlastCircle.hpp"
#include "game/combat/projectile/BoomController.hpp"
#include "game/combat/projectile/ExplodeBehavior2.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::BoomController;
using game::HealthChangeType;
using game::StickmanArcherCharacter;

namespace {

// The helpers only build and place things: none of them steps the world, and arrowInto does not
// shoot. Tests step first, then shoot the arrow or set the bomb off themselves.
class Explosions : public combat_test::FighterTest {
protected:
    /// The arena bomb, hanging where it is put.
    BoomController& bombAt(Vec2 at) {
        GameObject& o = instantiate(*Resources::loadTemplate(content::kBoomTemplate), &arena());
        o.transform().setPosition(at);
        return *o.get<BoomController>();
    }
    /// A shield bubble on the fighter, outlasting the test.
    static void shield(StickmanArcherCharacter& fighter) {
        GameObject& bubble = fighter.gameObject().addChild("shield", true);
        // Steps run at 60 a second, so 60 seconds far outlasts the few seconds a test here
        // simulates.
        bubble.add<game::ShieldController>().duration = 60;
    }
    /// A projectile flying +x into the point from 150 units to its left.
    game::ArrowController& arrowInto(Vec2 at) {
        game::ArrowController& arrow = arrowAt(at - Vec2{150, 0}, 0);
        // With neither torque nor gravity the arrow keeps to a level line and arrives at the
        // height it was aimed at.
        arrow.torqueScale = 0;
        arrow.gameObject().get<Rigidbody2D>()->setGravityScale(0);
        return arrow;
    }
};

}  // namespace

TEST_F(Explosions, ABombKillsEveryUnshieldedFighterInItsCircleAndNoOneElse) {
    struct Fighter {
        const char* what;
        float x;  // the bomb hangs at x = 0, 80 above the ground
        bool shielded;
        bool dies;
    };
    // The outside fighters show that distance alone spares a fighter, shield or not, while the
    // pair at 90 and -90 differs in the shield at equal distance.
    const Fighter table[] = {
        {"inside", 90, false, true},
        {"inside, shielded", -90, true, false},
        {"just reached by the circle's edge", 200, false, true},
        {"outside", 420, false, false},
        {"outside, shielded", -420, true, false},
    };
    std::vector<StickmanArcherCharacter*> fighters;
    // Fighters are stored in table order, and the loops below pair them with their rows by index.
    // Those left of the bomb are placed with true and the others with false, so both settings
    // occur among them.
    for (const Fighter& f : table) fighters.push_back(&place("Bowman", f.x, f.x < 0));
    step();
    for (std::size_t i = 0; i < fighters.size(); ++i)
        if (table[i].shielded) shield(*fighters[i]);
    BoomController& bomb = bombAt({0, kGround + 80});
    int explosions = 0;
    bomb.onExplode.addListener([&] { ++explosions; });
    step();
    game::ArrowController& arrow = arrowInto(bomb.transform().position().xy());
    // The arrow is destroyed when it sets the bomb off, so its end is checked through a Ref rather
    // than the reference above.
    Ref<GameObject> arrowObject(arrow.gameObject());
    step();
    arrow.shot(400);
    ASSERT_TRUE(stepUntil([&] { return bomb.exploded(); }, 60));
    step();
    EXPECT_EQ(explosions, 1);
    EXPECT_FALSE(arrowObject) << "the projectile that set it off is gone";
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(table[i].what);
        StickmanArcherCharacter& f = *fighters[i];
        EXPECT_EQ(!f.archer()->alive(), table[i].dies);
        if (table[i].dies) {
            // The assert guards the front() below, which must not be called on an empty list.
            ASSERT_FALSE(f.healthChanges.empty());
            EXPECT_EQ(f.healthChanges.front(), HealthChangeType::boom);
            EXPECT_FALSE(f.lastImpactInfo) << "no collider: no death push";
        } else {
            // A spared fighter records no health change at all, which is stricter than merely
            // being alive.
            EXPECT_TRUE(f.healthChanges.empty());
        }
    }
    // The bomb outlives its explosion for a while, so it can still be referenced here; 60 steps
    // make up the second after which it must be gone.
    Ref<GameObject> spent(bomb.gameObject());
    step(60);
    EXPECT_FALSE(spent) << "the spent bomb is gone a second later";
}

TEST_F(Explosions, ABombGoesOffOnceAndNeverForATrigger) {
    Physics2D::setGravity({0, 0});
    // Two projectiles reaching it in the same step, and a skill's line of fire in the next.
    BoomController& bomb = bombAt({0, 0});
    int explosions = 0;
    bomb.onExplode.addListener([&] { ++explosions; });
    // The two arrows start level with each other and fly 6 above and 6 below the bomb's centre at
    // the same speed, so neither arrives ahead of the other.
    game::ArrowController& upper = arrowInto({0, 6});
    game::ArrowController& lower = arrowInto({0, -6});
    step();
    upper.shot(400);
    lower.shot(400);
    ASSERT_TRUE(stepUntil([&] { return bomb.exploded(); }, 60));
    // The bomb object still exists at this point, so the call reaches a bomb that has already
    // exploded and must leave the count at 1.
    bomb.OnBoomCollision(nullptr, nullptr);
    step();
    EXPECT_EQ(explosions, 1);

    // A trigger collider (another pick-up, a zone) brushing a fresh bomb sets nothing off.
    BoomController& other = bombAt({300, 0});
    GameObject& zone = make("Zone", &arena());
    auto& zoneCollider = zone.add<CircleCollider2D>();
    zoneCollider.setTrigger(true);
    step();
    // The handler is called directly, so the zone's size and place don't matter, only that its
    // collider is a trigger.
    other.OnBoomCollision(zone, zoneCollider);
    EXPECT_FALSE(other.exploded());
    // Using the same bomb again also shows that the refused trigger did not spend it.
    other.OnBoomCollision(nullptr, nullptr);
    EXPECT_TRUE(other.exploded()) << "a skill (no collider) sets it off";
}

TEST_F(Explosions, TheDamageExplosionStrikesEachFighterInItsCircleOnceShieldOrNot) {
    StickmanArcherCharacter& inside = place("Bowman", 0, false);
    StickmanArcherCharacter& shielded = place("Bowman", 60, false);
    StickmanArcherCharacter& outside = place("Bowman", 400, false);
    step();
    shield(shielded);
    GameObject& holder = make("Holder", &arena(), true);
    // The blast is centred between the fighters at 0 and 60, 30 from each along x, and 370 from
    // the one at 400.
    holder.transform().setPosition(Vec2{30, kGround + 100});
    GameObject& blast = content::addGrenadeBlast(holder, "Blast");
    // Activation is what sets the blast off, so it is switched off before any step runs and
    // switched on again once everything is in place.
    blast.setActive(false);
    step();
    blast.setActive(true);
    step(2);
    // Health starts at 200, and the exact difference of one kDamage would fail if a second body
    // part or the second step struck again.
    EXPECT_EQ(inside.health->currentHealth, 200 - game::ExplodeBehavior2::kDamage)
        << "many of its parts in the circle, one blow";
    EXPECT_EQ(shielded.health->currentHealth, 200 - game::ExplodeBehavior2::kDamage);
    EXPECT_EQ(outside.health->currentHealth, 200);
    EXPECT_EQ(blast.parent(), &arena()) << "it stands in the arena, not on what carried it";
    EXPECT_FALSE(inside.lastImpactInfo) << "a blow without a contact";
}

TEST_F(Explosions, ABlastCircleIsMeasuredInTheWorldAndAMirrorDoesNotTurnItInsideOut) {
    GameObject& holder = make("Holder", &arena(), true);
    holder.transform().setPosition(Vec2{100, 50});
    // The scale sits on the parent, so the circle must take it from the whole chain of transforms
    // and not from its own object.
    holder.transform().setLocalScale({-2, 2});
    GameObject& area = holder.addChild("Area", true);
    auto& circle = area.add<CircleCollider2D>();
    circle.setRadius(30);
    circle.setOffset({10, 0});
    step();
    game::BlastCircle blast(circle);
    // The radius takes the scale without its sign: 30 times 2 is 60, where the raw -2 would give
    // -60.
    EXPECT_FLOAT_EQ(blast.radius, 60);
    // The centre keeps the sign: 100 + 10 * -2 = 80, while y stays at 50 because the offset has no
    // y part.
    EXPECT_NEAR(blast.centre.x, 80, 1e-3f) << "the offset turned by the mirror";
    EXPECT_NEAR(blast.centre.y, 50, 1e-3f);
}
