/*
 * Checks curves, easing functions and colour gradients against values worked out by hand, without
 * an engine fixture. Curve and ease cases sit in tables that one loop evaluates, and the text
 * streamed into each check names the row that failed. Results are compared within small tolerances
 * because the sums are done in floats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Gradient.hpp"
#include "engine/tween/Ease.hpp"

using namespace eng;

namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float t;
    float expected;
};

// Works on its own copy, so a table row can set the wrap mode inline and leave the curve passed in
// unchanged.
AnimationCurve wrapped(AnimationCurve c, WrapMode mode) {
    c.wrap = mode;
    return c;
}

}  // namespace

TEST(AnimationCurve, EvaluatesHandComputedValues) {
    // Each key is time, value, in tangent, out tangent. With flat tangents the value at 0.25 is 3
    // * 0.0625 - 2 * 0.015625 = 0.15625.
    const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    const AnimationCurve sloped({{0, 0, 0, 2}, {1, 0, 0, 0}});
    const CurveCase cases[] = {
        {"empty curve reads 0", AnimationCurve(), 0.7f, 0},
        {"one key is a constant", AnimationCurve({{2, 3, 5, 5}}), -10, 3},
        {"one key is a constant after it", AnimationCurve({{2, 3, 5, 5}}), 10, 3},
        {"linear midpoint", AnimationCurve::linear(0, 0, 2, 10), 1, 5},
        {"clamped before the first key", AnimationCurve::linear(1, 4, 2, 10), -3, 4},
        {"clamped after the last key", AnimationCurve::linear(1, 4, 2, 10), 9, 10},
        {"flat tangents: symmetric midpoint", flat, 0.5f, 0.5f},
        {"flat tangents: h01(0.25) = 0.15625", flat, 0.25f, 0.15625f},
        {"out tangent 2: h10(0.5) * 2 = 0.25", sloped, 0.5f, 0.25f},
        {"keys given out of order are sorted", AnimationCurve({{1, 10, 0, 0}, {0, 0, 0, 0}}), 0.5f, 5},
        {"loop wraps into the key range", wrapped(AnimationCurve::linear(0, 0, 1, 1), WrapMode::Loop), 1.25f, 0.25f},
        {"ping-pong runs back", wrapped(AnimationCurve::linear(0, 0, 1, 1), WrapMode::PingPong), 1.25f, 0.75f},
        {"once holds the end", wrapped(AnimationCurve::linear(0, 0, 1, 1), WrapMode::Once), 7, 1},
        {"polyline segment", AnimationCurve::polyline({{0, 0}, {1, 2}, {3, 0}}), 2, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being first and InOutBounce last. An ease
    // placed after InOutBounce would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(applyEase(static_cast<Ease>(e), 0), 0, 1e-6f) << "ease " << e;
        EXPECT_NEAR(applyEase(static_cast<Ease>(e), 1), 1, 1e-6f) << "ease " << e;
        EXPECT_NEAR(applyEase(static_cast<Ease>(e), 2), 1, 1e-6f) << "clamped, ease " << e;
    }
}

TEST(Ease, FamiliesMatchTheirFormulas) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const float pi = std::numbers::pi_v<float>;
    // The In and Out forms mirror each other: OutBounce gives 0.765625 at 0.5, so InBounce gives 1
    // - 0.765625 = 0.234375. The Back rows leave the 0 to 1 range, so results between the ends
    // must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
    // Alpha comes from its own keys: at 0.5 it is 0 although both colours carry alpha 1, and at
    // 0.25 it is halfway from 1 to 0.
    Gradient g({{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 1}}}, {{0, 1}, {0.5f, 0}, {1, 1}});
    Color mid = g.evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0, 1e-6f);
    EXPECT_NEAR(g.evaluate(0.25f).a, 0.5f, 1e-6f);
    EXPECT_EQ(g.evaluate(-1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());
}
