/*
 * Maps linear progress to eased progress. The input is clamped to 0..1, then one shape is chosen
 * by the enum. Most shapes are written once as an ease-in and turned into out or in-out forms by
 * mirroring, while bounce, elastic and expo start from their out form.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, shifted so that they meet at 1. For t = 0.5 the second arc gives
// 7.5625 * 0.04545² + 0.75, about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The formula would end near 1.0005, so the ends are set exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Without the check, t = 1 would stop at 1 - 1/1024.
float outExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

// In-out from an in shape: the in shape over the first half, mirrored over the second.
template <class In>
float inOut(In in, float t) {
    // With a squared shape, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float applyEase(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return x * x * x; };
    auto quart = [](float x) { return x * x * x * x; };
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto expo = [](float x) { return 1 - outExpo(1 - x); };
    // Dips below zero first: x = 0.5 gives about -0.088, so callers must accept results outside
    // 0..1.
    auto back = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
    // A larger constant, as inOut halves the dip.
    auto backInOut = [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); };
    auto elastic = [](float x) { return 1 - outElastic(1 - x); };
    auto bounce = [](float x) { return 1 - outBounce(1 - x); };
    // Mirrors an in shape: quad at t = 0.25 gives 1 - 0.5625 = 0.4375.
    auto out = [t](auto in) { return 1 - in(1 - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad);
        case Ease::InOutQuad: return inOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return out(cubic);
        case Ease::InOutCubic: return inOut(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return out(quart);
        case Ease::InOutQuart: return inOut(quart, t);
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine);
        case Ease::InOutSine: return inOut(sine, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return outExpo(t);
        case Ease::InOutExpo: return inOut(expo, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back);
        case Ease::InOutBack: return inOut(backInOut, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::InOutElastic: return inOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut(bounce, t);
    }
    // A value matching no case eases linearly.
    return t;
}

}  // namespace eng
