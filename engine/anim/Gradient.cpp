/*
 * Evaluates a colour gradient by sampling colour keys and alpha keys separately and joining the
 * results. The constructor sorts both lists by time, which the binary search in sampleKeys relies
 * on.
 */
#include "engine/anim/Gradient.hpp"

#include <algorithm>

namespace eng {
namespace {
// The two keys around t and how far t lies between them.
template <class Key, class Blend>
auto sampleKeys(const std::vector<Key>& keys, float t, Blend blend) {
    // The list must not be empty; evaluate checks that first. These two early returns also
    // guarantee that the search below finds a key with another before it.
    if (t <= keys.front().time) return blend(keys.front(), keys.front(), 0.0f);
    if (t >= keys.back().time) return blend(keys.back(), keys.back(), 0.0f);
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    float span = b.time - a.time;
    return blend(a, b, span > 0 ? (t - a.time) / span : 1.0f);
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep their given order and form a hard step: with keys at 0,
    // 0.5, 0.5 and 1, t = 0.5 reads the second 0.5 key.
    std::stable_sort(colors_.begin(), colors_.end(), byTime);
    std::stable_sort(alphas_.begin(), alphas_.end(), byTime);
}

Gradient Gradient::between(Color from, Color to) { return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}}); }

Color Gradient::evaluate(float t) const {
    Color c = Color::white();
    if (!colors_.empty())
        c = sampleKeys(colors_, t, [](const GradientColorKey& a, const GradientColorKey& b, float u) {
            return Color::lerp(a.color, b.color, u);
        });
    c.a = alphas_.empty() ? 1.0f
                          : sampleKeys(alphas_, t, [](const GradientAlphaKey& a, const GradientAlphaKey& b, float u) {
                                return a.alpha + (b.alpha - a.alpha) * u;
                            });
    return c;
}

}  // namespace eng
