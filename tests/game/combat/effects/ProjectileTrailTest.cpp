// A projectile's trail: its streak takes one of a few colours, drawn once for all its trails; it sheds
// motes while it flies, and where it sticks the last of them are left in the air, to go a moment later,
// and the streak is put away.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Objects.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/combat/effects/ParticlesToWorldspace.hpp"
#include "game/combat/effects/TrailRendererRandomImage.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::ArrowController;

namespace {

using ProjectileTrail = combat_test::CombatTest;

// Runs trails through their components and checks colours, motes and clean-up. For colours, many
// short-lived objects with two trails each show that the draw is made per object and reaches every
// choice. With an empty list the trail must keep the gradient it had.
TEST_F(ProjectileTrail, EveryTrailOfAnObjectTakesTheOneGradientDrawnForIt) {
    const std::vector<Color> heads{Color::hex(0xff0000), Color::hex(0x00ff00), Color::hex(0x0000ff)};
    std::set<long> drawn;
    // Thirty draws make a missing colour very unlikely: with even odds among three, about 3 *
    // (2/3)^30, or one run in 64,000.
    for (int i = 0; i < 30; ++i) {
        GameObject& o = make("Shot", &arena());
        auto& first = make("A", &o).add<TrailRenderer>();
        auto& second = make("B", &o).add<TrailRenderer>();
        auto& colours = o.add<game::TrailRendererRandomImage>();
        colours.Trails = {Ref<TrailRenderer>(first), Ref<TrailRenderer>(second)};
        for (Color c : heads) colours.colors.push_back(ColorGradient(c));
        step();
        const Color a = first.colorGradient().evaluate(0), b = second.colorGradient().evaluate(0);
        EXPECT_EQ(a, b);
        // The colour read back must be exactly one of the heads; its index goes into the set,
        // which ends at size 3 when all have come up.
        const auto picked = std::find(heads.begin(), heads.end(), a);
        ASSERT_NE(picked, heads.end());
        drawn.insert(picked - heads.begin());
        destroy(o);
    }
    EXPECT_EQ(drawn.size(), heads.size()) << "each of them comes up";

    GameObject& plain = make("Plain", &arena());
    auto& trail = make("A", &plain).add<TrailRenderer>();
    trail.setColorGradient(ColorGradient(Color::hex(0x123456)));
    plain.add<game::TrailRendererRandomImage>().Trails = {Ref<TrailRenderer>(trail)};
    step();
    EXPECT_EQ(trail.colorGradient().evaluate(0), Color::hex(0x123456)) << "none to draw: left alone";
}

// Follows one arrow from the shot until its leftovers are gone. The motes are held by a Ref taken
// before the flight, because they leave the arrow when it sticks and could no longer be reached as
// its child.
TEST_F(ProjectileTrail, AnArrowShedsMotesInFlightAndLeavesTheLastWhereItStuck) {
    // The wall is 10 wide around x = 400, so the arrow meets its face at 395.
    GameObject& wall = target("Wall", {400, 0}, {10, 300}, content::layer::Default);
    ArrowController& arrow = arrowAt({0, 0}, 0);
    Ref<GameObject> motes(*arrow.gameObject().child("Trail"));
    step();
    arrow.shot(900);
    step(5);
    ASSERT_EQ(arrow.status(), ArrowController::ArrowStatus::simulating);
    EXPECT_TRUE(motes->get<ParticleSystem>()->isPlaying());
    EXPECT_GT(arrow.gameObject().child("Tail")->get<TrailRenderer>()->pointCount(), 1);

    ASSERT_TRUE(stepUntil([&] { return arrow.status() == ArrowController::ArrowStatus::fixedjoint; }, 60));
    // The release may come a few frames after the arrow sticks, hence the short wait. From then on
    // the motes have no parent and do not follow the wall or the arrow.
    ASSERT_TRUE(stepUntil([&] { return motes->parent() == nullptr; }, 5)) << "released into the scene";
    EXPECT_EQ(arrow.gameObject().parent(), &wall);
    EXPECT_FALSE(motes->get<ParticleSystem>()->isPlaying());
    EXPECT_LT(motes->transform().position().x, 400) << "where the arrow's tail was";
    const float life = arrow.gameObject().get<game::ParticlesToWorldspace>()->LifeTime;
    GameObject& streak = *arrow.gameObject().child("Tail");
    // Checks two frames before the end of LifeTime and two after: a life of 1 s would be looked at
    // after 58 and 62 frames.
    step(int(life * 60) - 2);
    EXPECT_TRUE(motes);
    EXPECT_FALSE(streak.activeSelf()) << "faded and put away, so a body the arrow is in does not drag it";
    step(4);
    EXPECT_FALSE(motes);
}

}  // namespace
