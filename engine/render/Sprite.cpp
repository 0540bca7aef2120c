/*
 * Builds sprites either from ready pixels or from a paint function that runs on first demand. Both
 * pixels() and solidCentre() go through complete(), which paints if needed and then looks for a
 * single-coloured middle, once per sprite. Name, size, pivot and id are set at construction, so
 * reading them never triggers painting.
 */
#include "engine/render/Sprite.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

std::atomic<std::uint64_t> nextSpriteId{1};

/// The colour of the pixels inside the borders when every one of them is the same.
std::optional<Color> solidInside(const Pixmap& pixels, const SpriteBorder& border) {
    // Without borders there is no middle to find, so even a one-colour picture gives none.
    if (border.isZero() || pixels.empty()) return std::nullopt;
    // Fractional borders round up, keeping partly covered columns out: width 20 with left 4.5 and
    // right 4 tests columns 5 to 15.
    const int x0 = static_cast<int>(std::ceil(border.left)),
              x1 = pixels.width() - static_cast<int>(std::ceil(border.right));
    const int y0 = static_cast<int>(std::ceil(border.top)),
              y1 = pixels.height() - static_cast<int>(std::ceil(border.bottom));
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    const std::uint8_t* first = pixels.data() + (std::size_t(y0) * pixels.width() + x0) * 4;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (std::memcmp(pixels.data() + (std::size_t(y) * pixels.width() + x) * 4, first, 4) != 0)
                return std::nullopt;
    return Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
}

}  // namespace

// size_ is declared before pixels_, so the dimensions are read before the pixmap is moved from.
Sprite::Sprite(std::string name, Pixmap pixels, Vec2 pivot, SpriteBorder border, float pixelsPerUnit)
    : name_(std::move(name)),
      size_{float(pixels.width()), float(pixels.height())},
      pixels_(std::move(pixels)),
      pivot_(pivot),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      id_(nextSpriteId++) {}

Sprite::Sprite(std::string name, int width, int height, Paint paint, Vec2 pivot, SpriteBorder border,
               float pixelsPerUnit)
    : name_(std::move(name)),
      size_{float(std::max(width, 0)), float(std::max(height, 0))},
      paint_(std::move(paint)),
      pivot_(pivot),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      id_(nextSpriteId++) {}

void Sprite::complete() const {
    // Concurrent first callers wait here until one has finished; if painting throws, the next call
    // tries again.
    std::call_once(completed_, [this] {
        if (paint_) {
            pixels_ = Pixmap(int(size_.x), int(size_.y));
            paint_(pixels_);
            paint_ = nullptr;
        }
        solidCentre_ = solidInside(pixels_, border_);
    });
}

const Pixmap& Sprite::pixels() const {
    complete();
    return pixels_;
}

const std::optional<Color>& Sprite::solidCentre() const {
    complete();
    return solidCentre_;
}

}  // namespace eng
