#pragma once
// A colour over 0..1: colour keys and alpha keys, each blended linearly.
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

/// One colour key of a gradient (its alpha is ignored: alpha has its own keys).
struct GradientColorKey {
    float time = 0;  ///< position 0..1
    Color color;     ///< red, green and blue at that position
};

/// One alpha key of a gradient.
struct GradientAlphaKey {
    float time = 0;   ///< position 0..1
    float alpha = 1;  ///< alpha at that position
};

/// A gradient; outside its keys it holds the end keys. No colour key reads white, no alpha key 1.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    /// From one colour (with its alpha) to another.
    static Gradient between(Color from, Color to);

    /// The colour at position t.
    Color evaluate(float t) const;
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

}  // namespace eng
