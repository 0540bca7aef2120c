// Angle, range and weighted-pick arithmetic.
#include "game/foundation/util/UniversalFunc.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.hpp"
#include "game/foundation/util/FrequencyArray.hpp"
#include "game/foundation/util/RandomArray.hpp"

namespace {

using game::UniversalFunc;

// Checks plain arithmetic against tables of inputs and expected results, without running the
// engine: angles, clamping, small helpers and weighted picks. The weighted arrays lay their
// weights end to end on a line; indexAt and valueAt take a position on that line, which makes
// boundaries testable exactly. The random versions are seeded and checked by counts or by a result
// that the weights force.
TEST(UniversalFunc, AnglesOfVectorsAndSignedDifferences) {
    struct Dir {
        eng::Vec2 v;
        float angle;
    };
    for (Dir d : {Dir{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 90}, {{1, 1}, 45},
                  {{1, -1e-7f}, 0}})
        EXPECT_NEAR(UniversalFunc::vector2ToAngle(d.v), d.angle, 1e-3) << d.v.x << "," << d.v.y;
    // The true angle is about -0.000006 degrees. Adding 360 to it in float rounds to exactly 360,
    // which lies outside the range from 0 up to but not including 360.
    EXPECT_LT(UniversalFunc::vector2ToAngle({1, -1e-7f}), 360.0f);

    struct Offset {
        float angle, origin, offset;
    };
    // Results lie from -180 up to but not including 180, so half a turn either way gives -180. For
    // example 10 - 350 = -340, and one full turn more gives 20.
    for (Offset o : {Offset{10, 350, 20}, {180, 0, -180}, {0, 180, -180}, {-180, 0, -180}, {540, 0, -180},
                     {179, 0, 179}, {-181, 0, 179}, {0, 0, 0}, {720, -10, 10}})
        EXPECT_FLOAT_EQ(UniversalFunc::offsetOfAngle(o.angle, o.origin), o.offset) << o.angle << " - " << o.origin;
    EXPECT_FLOAT_EQ(UniversalFunc::vector2toQuaternion({0, 1}, 10), 100);
}

TEST(UniversalFunc, ClampWithAndWithoutRepeat) {
    struct Case {
        float value, b1, b2;
        bool repeat;
        float expected;
    };
    // The bounds may come in either order. Repeat shifts by whole spans only until the value is
    // inside, so both ends are kept: 720 comes down to 360, while -360 comes up to 0. Equal bounds
    // leave no span to shift by and return the bound.
    for (Case c : {Case{5, 0, 10, false, 5}, {-1, 10, 0, false, 0}, {11, 10, 0, false, 10}, {3, 7, 7, false, 7},
                   {3, 7, 7, true, 7}, {370, 0, 360, true, 10}, {720, 0, 360, true, 360}, {360, 0, 360, true, 360},
                   {-10, 0, 360, true, 350}, {-360, 0, 360, true, 0}, {-1080, 0, 360, true, 0},
                   {25, 10, -10, true, 5}, {0, 0, 360, true, 0}})
        EXPECT_FLOAT_EQ(UniversalFunc::clamp(c.value, c.b1, c.b2, c.repeat), c.expected)
            << c.value << " in " << c.b1 << ".." << c.b2 << (c.repeat ? " repeat" : "");
}

TEST(UniversalFunc, SmallPredicatesAndMoves) {
    EXPECT_TRUE(UniversalFunc::isBeetween(5, 10, 0));
    EXPECT_TRUE(UniversalFunc::isBeetween(10, 10, 0));
    EXPECT_FALSE(UniversalFunc::isBeetween(-0.1f, 0, 10));
    // Zero counts as positive here, so the result is never 0.
    EXPECT_EQ(UniversalFunc::laydau(0), 1);
    EXPECT_EQ(UniversalFunc::laydau(-0.5f), -1);
    EXPECT_EQ(UniversalFunc::Max(INT64_MIN, -1), -1);
    EXPECT_EQ(UniversalFunc::Min(INT64_MAX, 3), 3);
    EXPECT_EQ(UniversalFunc::moveTo({0, 0}, {10, 0}, 4), (eng::Vec2{4, 0}));
    // The distance is exactly 5, so the move lands on the target; the next case has no distance at
    // all and must not divide by it.
    EXPECT_EQ(UniversalFunc::moveTo({0, 0}, {3, 4}, 5), (eng::Vec2{3, 4}));
    EXPECT_EQ(UniversalFunc::moveTo({1, 1}, {1, 1}, 0), (eng::Vec2{1, 1}));
    std::vector<std::string> names{"Player", "Enemy"};
    EXPECT_TRUE(UniversalFunc::isExist("Enemy", names));
    EXPECT_FALSE(UniversalFunc::isExist("enemy", names));
    EXPECT_FALSE(UniversalFunc::isExist("x", std::vector<std::string>{}));
}

TEST(RandomArray, PicksOnlyPositiveWeightsAndTheEarlierEntryOnABoundary) {
    game::RandomArray single({0, 1, 0});
    eng::Random::seed(7);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(single.GetRandomIndex(), 1);
    EXPECT_EQ(single.indexAt(0), 1);  // index 0 covers [0, 0] too but weighs nothing

    game::RandomArray none({0, 0, 0});
    EXPECT_EQ(none.GetRandomIndex(), 0);
    game::RandomArray pair({1, 1});
    EXPECT_EQ(pair.indexAt(1), 0);
    EXPECT_EQ(pair.indexAt(1.0001f), 1);
    EXPECT_EQ(pair.indexAt(2), 1);
    EXPECT_FLOAT_EQ(pair.TotalLength(), 2);
    // An empty list also answers 0, so callers can't take the result as proof that an entry
    // exists.
    EXPECT_EQ(game::RandomArray({}).GetRandomIndex(), 0);
}

TEST(RandomArray, DrawsFollowTheWeights) {
    game::RandomArray weights({1, 3});
    eng::Random::seed(11);
    int ones = 0;
    for (int i = 0; i < 4000; ++i) ones += weights.GetRandomIndex();
    // Index 1 holds 3 of 4 parts, hence 0.75. The standard error over 4000 draws is about 0.007,
    // so the tolerance is more than four times that.
    EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
}

TEST(FrequencyArray, ZeroFrequenciesOnABoundaryAndTheMissRule) {
    using Array = game::FrequencyArray<int>;
    // The stretches are 0 to 1 for 10, nothing for 20, and 1 to 2 for 30.
    Array a({{10, 1}, {20, 0}, {30, 1}});
    EXPECT_EQ(a.valueAt(0.5f), 10);
    EXPECT_EQ(a.valueAt(1), 10);  // the earlier stretch wins on a boundary
    EXPECT_EQ(a.valueAt(1.5f), 30);
    EXPECT_EQ(a.valueAt(2), 30);
    EXPECT_EQ(a.valueAt(2.5f), 30);  // past the end: the last element that can be drawn
    // The total is 2, so 5 is past the end; 30 is last but has no stretch, and the answer falls
    // back to 20.
    Array tail({{10, 1}, {20, 1}, {30, 0}});
    EXPECT_EQ(tail.valueAt(5), 20);
    EXPECT_EQ(Array({}).GetRandomValue(), 0);
    EXPECT_EQ(Array({{7, 0}}).valueAt(0), 7);  // a boundary draw can land on a zero element
    // Running sums with a leading 0, so there is one more position than there are elements; the
    // repeated 1 is the empty stretch of 20.
    EXPECT_EQ(a.FrequencyPosition(), (std::vector<float>{0, 1, 1, 2}));

    eng::Random::seed(3);
    std::map<int, int> seen;
    for (int i = 0; i < 500; ++i) ++seen[a.GetRandomValue()];
    // About 250 of each are expected, so 150 leaves a wide margin.
    EXPECT_GT(seen[10], 150);
    EXPECT_GT(seen[30], 150);
}

}  // namespace
