#pragma once
// What a layout element would like to be: read by content-size fitters and layout groups.
#include "engine/core/Math.hpp"

namespace eng {

/// Implemented by components that know their natural size (texts, layout groups).
class PreferredSize {
public:
    virtual ~PreferredSize() = default;
    /// The natural width and height in local units (the height at the current width).
    virtual Vec2 preferredSize() const = 0;
};

}  // namespace eng
