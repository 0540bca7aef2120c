#pragma once
// The base of renderers that draw in the world: sprites, lines, trails, particles.
#include <optional>

#include "engine/render/Drawable.hpp"

namespace eng {

/// Outside canvases a world renderer takes its own place in the drawing order; under a canvas it draws
/// at its hierarchy position like an image, unless it was given a sorting order of its own.
class WorldRenderer : public Drawable {
public:
    int sortingOrder() const override { return sortingOrder_.value_or(0); }
    /// Gives this renderer its own place in the drawing order, even under a canvas.
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// Whether a sorting order was set.
    bool hasSortingOrder() const { return sortingOrder_.has_value(); }
    bool isSortedItem() const override { return sortingOrder_ || !container(); }

private:
    std::optional<int> sortingOrder_;
};

}  // namespace eng
