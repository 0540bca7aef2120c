// The launch-speed solve: where it has no answer, its cap, and a real shot through a solved point.
#include <cmath>
#include <limits>

#include "engine/core/Objects.hpp"
#include "engine/render/DebugDraw.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::ArrowController;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using ArrowAim = combat_test::CombatTest;

/// The distance from p to the segment a-b.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = ab.lengthSquared() > 0 ? std::clamp(Vec2::dot(p - a, ab) / ab.lengthSquared(), 0.0f, 1.0f) : 0;
    return Vec2::distance(p, a + ab * t);
}

TEST_F(ArrowAim, SolveGivesNaNWhereNoSpeedReachesAndCapsTheRest) {
    ArrowController& arrow = arrowAt({0, 0}, 0);
    Vec2 start = arrow.transform().transformPoint(arrow.gameObject().rectTransform()->rect().center());
    struct Case {
        const char* what;
        float angle;
        Vec3 dest;  // relative to the rect centre
        bool nan;
        float speed;  // expected when not NaN (0: just below the cap)
    };
    const Case cases[] = {
        {"flat launch has no answer", 0, {300, 0}, true, 0},
        {"missing aim point", 45, {kNaN, kNaN}, true, 0},
        {"target above the line of fire", 10, {300, 300}, true, 0},
        {"answer flying against the launch direction", 225, {300, 200}, true, 0},
        {"far target is capped", 45, {5000, 0}, false, 800},
        // Level ground at 45 degrees: range = v^2 / g, so v = sqrt(300 * 981 * 0.4).
        {"reachable target", 45, {300, 0}, false, std::sqrt(300 * 981 * 0.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float speed = arrow.angleToSpeedToDestination(c.angle, Vec3(start.x + c.dest.x, start.y + c.dest.y));
        if (c.nan) {
            EXPECT_TRUE(std::isnan(speed)) << speed;
        } else {
            EXPECT_NEAR(speed, c.speed, 0.05f);
        }
    }
    // From a given start under the template's gravity, the speed scales with 1 / sqrt(gravity scale).
    float own = arrow.angleToSpeedToDestination(45, Vec3(start.x + 300, start.y));
    float given = arrow.angleToSpeedToDestination(45, Vec3(start), Vec3(start.x + 300, start.y), 0.4f, 4);
    EXPECT_NEAR(given, own / 2, 0.01f);
}

TEST_F(ArrowAim, TheSolveFromAGivenStartLeavesItsLineInRedForFiveSeconds) {
    ArrowController& arrow = arrowAt({0, 0}, 0);
    arrow.angleToSpeedToDestination(45, Vec3(10, 20), Vec3(310, 20), 0.4f, 1);
    arrow.angleToSpeedToDestination(45, Vec3(10, 20), Vec3(kNaN, kNaN), 0.4f, 1);
    std::vector<DebugDraw::Line> lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 1u) << "no line without an aim point";
    EXPECT_EQ(lines[0].from, (Vec2{10, 20}));
    EXPECT_EQ(lines[0].to, (Vec2{310, 20}));
    EXPECT_EQ(lines[0].color, (Color{1, 0, 0, 1}));
    step(5 * 60 - 2);
    EXPECT_EQ(DebugDraw::lines().size(), 1u);
    step(3);
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST_F(ArrowAim, ShotAtTheSolvedSpeedPassesThroughTheAimPoint) {
    struct Case {
        float angle;
        Vec2 offset;  // aim point from the rect centre
    };
    const Case cases[] = {{45, {500, 0}}, {30, {600, -150}}, {60, {250, 120}}, {135, {-400, 50}}, {-10, {300, -200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "angle " << c.angle << " to " << c.offset.x << "," << c.offset.y);
        ArrowController& arrow = arrowAt({-100, -100}, c.angle);
        step();
        const Rect rect = arrow.gameObject().rectTransform()->rect();
        Vec2 start = arrow.transform().transformPoint(rect.center());
        Vec2 aim = start + c.offset;
        float speed = arrow.angleToSpeedToDestination(c.angle, Vec3(aim));
        ASSERT_FALSE(std::isnan(speed));
        arrow.shot(speed);
        float closest = std::numeric_limits<float>::max();
        Vec2 previous = start;
        for (int frame = 0; frame < 180; ++frame) {
            step();
            Vec2 centre = arrow.transform().transformPoint(rect.center());
            closest = std::min(closest, distanceToSegment(aim, previous, centre));
            previous = centre;
        }
        // The stepped integration runs a little below the exact arc (about g·dt·t/2, 3 units a second).
        EXPECT_LT(closest, 5.0f);
        destroy(arrow.gameObject());
        step();
    }
}

}  // namespace
