#pragma once
// What clips and tweens animate a colour through: images, texts and sprites implement it.
#include "engine/core/Math.hpp"

namespace eng {

/// A component with a colour that animation may drive. Renderer components implement it next to
/// their Component base, so animation never needs their classes.
class Tintable {
public:
    virtual ~Tintable() = default;
    /// The colour as drawn (straight alpha).
    virtual Color color() const = 0;
    /// Replaces the colour.
    virtual void setColor(Color color) = 0;
};

}  // namespace eng
