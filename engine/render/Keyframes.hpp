#pragma once
// A value over a 0..1 span from keys joined by straight lines: widths, sizes and colours over a
// lifetime. Kept small until the animation curves can serve renderers too.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

/// Keys (time, value) sorted by time; before the first and after the last the end values hold. No keys
/// reads as the neutral value (1, or opaque white), so an unset curve changes nothing it multiplies.
template <class T>
class Keyframes {
public:
    Keyframes() = default;
    /// A constant.
    explicit Keyframes(T value) : keys_{{0.0f, value}} {}
    /// The given keys (sorted by time here).
    explicit Keyframes(std::vector<std::pair<float, T>> keys) : keys_(std::move(keys)) {
        std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    /// From `from` at 0 to `to` at 1.
    static Keyframes line(T from, T to) { return Keyframes({{0.0f, from}, {1.0f, to}}); }

    /// The value at t.
    T evaluate(float t) const {
        if (keys_.empty()) return neutral();
        if (t <= keys_.front().first) return keys_.front().second;
        for (std::size_t i = 1; i < keys_.size(); ++i)
            if (t <= keys_[i].first) {
                auto [t0, v0] = keys_[i - 1];
                auto [t1, v1] = keys_[i];
                return t1 > t0 ? blend(v0, v1, (t - t0) / (t1 - t0)) : v1;
            }
        return keys_.back().second;
    }

private:
    static T neutral() {
        if constexpr (std::is_same_v<T, Color>)
            return Color::white();
        else
            return T(1);
    }
    static T blend(T a, T b, float k) {
        if constexpr (std::is_same_v<T, Color>)
            return Color::lerp(a, b, k);
        else
            return a + (b - a) * k;
    }
    std::vector<std::pair<float, T>> keys_;
};

/// A number over a lifetime.
using LinearCurve = Keyframes<float>;
/// A colour over a lifetime.
using ColorGradient = Keyframes<Color>;

}  // namespace eng
