// A fighter walking behind its walker body: it follows while alive and active, not as a corpse.
#include <gtest/gtest.h>

#include "engine/core/Objects.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanMover.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;

namespace {

class Walking : public combat_test::FighterTest {};

TEST_F(Walking, ThePlaceholderFollowsTheBodyWhileTheFighterLivesAndIsActive) {
    struct Case {
        const char* what;
        bool dies;
        bool inactive;
        float moved;  // placeholder x after a second at 120 units/s
    };
    const Case cases[] = {
        {"alive: follows", false, false, 120},
        {"dead: the corpse stays", true, false, 0},
        {"inactive placeholder: not moved", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::StickmanArcherCharacter& fighter = place("Bowman", -300, true);
        GameObject& placeholder = *fighter.gameObject().parent();
        GameObject& mover = make("Mover", &arena(), true);
        GameObject& walker = mover.addChild("Walker", true);
        // A kinematic body moves by its velocity alone, so neither gravity nor the ground disturbs
        // the distance walked.
        walker.add<Rigidbody2D>().setBodyType(BodyType::Kinematic);
        auto& m = mover.add<game::StickmanMover>();
        // Within the next step the walker takes the placeholder's position, so the walk starts
        // from there and not from the mover's own place.
        m.setMovable(&placeholder.transform());
        step();
        EXPECT_EQ(walker.transform().position().xy(), placeholder.transform().position().xy());
        if (c.dies) fighter.health->addHealth(-10000);
        if (c.inactive) placeholder.setActive(false);
        m.walk(120);
        step(60);
        // 60 steps at 120 units a second are 2 units a step, ending at -300 + 120 = -180. The
        // tolerance of 3 allows for about a step of lag.
        EXPECT_NEAR(placeholder.transform().position().x, -300 + c.moved, 3);
        m.stopWalk();
        destroy(mover);
        // Takes the fighter below it along, so the next case starts at the same place without
        // leftovers.
        destroy(placeholder);
        step();
    }
}

}  // namespace
