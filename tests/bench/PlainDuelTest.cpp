// The plain duel the game's frame is measured against must hold what it says it holds at every
// step, or the yardstick would shrink unseen: two fighters standing and moving, a corpse that
// falls and comes to rest, and both arrows in flight.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "bench/support/PlainDuel.hpp"

namespace {

TEST(PlainDuel, TwoStandAndMoveACorpseSettlesAndBothArrowsFly) {
    bench::PlainDuel duel;
    b2World& world = duel.world();
    int shots = 0, restingSteps = 0;
    for (int step = 0; step < 2 * bench::PlainDuel::kTurn; ++step) {
        std::vector<b2Vec2> before;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) before.push_back(b->GetPosition());
        duel.step();
        SCOPED_TRACE(step);
        ASSERT_EQ(duel.living(), 2);
        int movedStatic = 0, dynamicBones = 0, awakeBones = 0, flying = 0;
        std::size_t i = 0;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext(), ++i) {
            bool moved = b->GetPosition() != before[i];
            if (b->GetType() == b2_staticBody) movedStatic += moved;
            if (b->GetType() != b2_dynamicBody) continue;
            if (b->IsBullet()) {
                flying += b->IsEnabled() && b->GetLinearVelocity().Length() > 1;
            } else {
                ++dynamicBones;
                awakeBones += b->IsAwake();
            }
        }
        // The living bones sway every step (most of them move with the pelvis).
        EXPECT_GE(movedStatic, 2 * 13);
        EXPECT_EQ(dynamicBones, 14);
        // An arrow stopped by what it met in this step flies again from the next.
        EXPECT_GE(flying + duel.landed(), 2);
        shots += duel.landed();
        restingSteps += awakeBones == 0;
    }
    EXPECT_GT(shots, 4) << "arrows meet things and are shot again";
    EXPECT_GT(restingSteps, 60) << "each corpse comes to rest before the next death";
}

}  // namespace
