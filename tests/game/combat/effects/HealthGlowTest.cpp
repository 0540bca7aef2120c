// The glow along a fighter's health bar burns as wide and as thick as the health is full, centred on
// the shrinking fill.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.hpp"
#include "game/combat/effects/HealthFireController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;

namespace {

using HealthGlow = combat_test::FighterTest;

// Wounds a fighter by half its maximum health and compares the glow with the values read before
// the hit. The radius must not be zero, or halving it would prove nothing. The glow's place is
// checked in world space against the middle of the fill.
TEST_F(HealthGlow, AtHalfHealthTheGlowIsHalfAsWideAndHalfAsThickOnTheFillsCentre) {
    game::StickmanArcherCharacter& fighter = place("Bowman", 300, false);
    step();
    auto* fire = fighter.health->gameObject().get<game::HealthFireController>();
    ASSERT_NE(fire, nullptr);
    ParticleSystem& glow = *fire->particle;
    const float radius = glow.shape.radius, rate = glow.rateMultiplier;
    ASSERT_GT(radius, 0);

    // An empty collision carries the damage without any contact point.
    fighter.beHit(fighter.health->maximumHealth / 2, Collision2D{});
    EXPECT_FLOAT_EQ(glow.shape.radius, radius / 2);
    EXPECT_FLOAT_EQ(glow.rateMultiplier, rate / 2);
    RectTransform& fill = *fire->ArrangeRectTransform;
    // The mean of two opposite corners is the centre, whatever way the bar is turned or scaled.
    const Vec2 centre = (fill.transformPoint(fill.rect().min()) + fill.transformPoint(fill.rect().max())) / 2;
    EXPECT_LT(Vec2::distance(glow.transform().position().xy(), centre), 0.01f);
    EXPECT_LT(Vec2::distance(centre, fighter.health->transform().position().xy()), 30)
        << "the fill shrank to one side";
    // Together with the limit of 30 above, this shows that the fill's centre really left the
    // bar's, so a glow that stayed in the middle would fail.
    EXPECT_GT(Vec2::distance(centre, fighter.health->transform().position().xy()), 10);
}

}  // namespace
