#pragma once
// A block of RGBA pixels in memory: what procedural drawing paints and textures are made from.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

/// Straight-alpha RGBA bytes, rows from the top. Painting code addresses pixels with y up from the
/// bottom row, like the screen.
class Pixmap {
public:
    Pixmap() = default;
    /// A transparent pixmap of that size.
    Pixmap(int width, int height) : width_(width), height_(height), bytes_(std::size_t(width) * height * 4, 0) {}

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// No pixels at all.
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    /// The raw bytes, R G B A per pixel, top row first.
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }
    /// Bytes per row.
    int pitch() const { return width_ * 4; }

    /// The colour at (x, y), y counted up from the bottom row; clear outside.
    Color at(int x, int y) const;
    /// Blends `c` over the pixel at (x, y) with the coverage 0..1 (y up from the bottom).
    void blend(int x, int y, Color c, float coverage);
    /// The same blend over the pixels x0 to x1 - 1 of row y (y up from the bottom).
    void blendRow(int x0, int x1, int y, Color c, float coverage);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace eng
