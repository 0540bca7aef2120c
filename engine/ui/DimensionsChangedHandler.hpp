#pragma once
// Told when its rect's computed size changed.

namespace eng {

/// Implemented by components that follow their rect's size. The layout pass calls it on the active,
/// enabled components of a rect whose size differs from the last pass (never for a rect's first pass).
class DimensionsChangedHandler {
public:
    virtual ~DimensionsChangedHandler() = default;
    /// The rect's size changed since the last layout pass.
    virtual void onDimensionsChanged() = 0;
};

}  // namespace eng
