// The weapon's clip-event handlers, called by name as a clip calls them: every particle system
// below the weapon starts and stops, hidden ones too, and its trails are wiped.
#include <gtest/gtest.h>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/combat/fighter/WeaponAnimationController.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;

namespace {

using WeaponAnimation = combat_test::CombatTest;

TEST_F(WeaponAnimation, ClipEventsStartAndStopTheWeaponsSparksAndWipeItsTrails) {
    GameObject& weapon = make("Weapon", &arena(), true);
    weapon.setActive(false);  // so that nothing plays on its own when it appears
    auto& handlers = weapon.add<game::WeaponAnimationController>();
    auto& own = weapon.add<ParticleSystem>();  // on the weapon itself: not below it
    own.playOnAwake = false;
    GameObject& hidden = make("Hidden", &weapon, true);
    hidden.setActive(false);
    std::vector<ParticleSystem*> sparks;
    for (GameObject* parent : {&weapon, &hidden}) {
        auto& p = make("Sparks", parent, true).add<ParticleSystem>();
        p.playOnAwake = false;
        sparks.push_back(&p);
    }
    auto& trail = make("Trail", &weapon, true).add<TrailRenderer>();
    weapon.setActive(true);
    step();
    for (ParticleSystem* p : sparks) ASSERT_FALSE(p->isPlaying());
    weapon.transform().setPosition(Vec2{200, 0});
    step(5);
    ASSERT_GT(trail.pointCount(), 0);

    ASSERT_TRUE(Handlers::call(handlers, "StartParticle"));
    for (ParticleSystem* p : sparks) EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(own.isPlaying());
    ASSERT_TRUE(Handlers::call(handlers, "StopParticle"));
    for (ParticleSystem* p : sparks) EXPECT_FALSE(p->isPlaying());
    ASSERT_TRUE(Handlers::call(handlers, "StopTrail"));
    EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
