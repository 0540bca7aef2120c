#pragma once
// A named picture with its pivot and 9-slice borders, drawn by images and sprite renderers.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/Pixmap.hpp"

namespace eng {

/// Widths in pixels of the edges that a sliced image keeps unstretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool isZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

/// An immutable picture. Shared by every image that shows it; the renderer caches one texture per sprite.
class Sprite {
public:
    /// Fills the pixels of a painted sprite.
    using Paint = std::function<void(Pixmap&)>;

    /// A sprite of these pixels; pivot as a fraction of its size.
    Sprite(std::string name, Pixmap pixels, Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
           float pixelsPerUnit = 100);
    /// A sprite of this size in pixels, painted when its pixels are first wanted: painting shades
    /// every pixel in code, and a game without a screen never looks at them.
    Sprite(std::string name, int width, int height, Paint paint, Vec2 pivot = {0.5f, 0.5f},
           SpriteBorder border = {}, float pixelsPerUnit = 100);

    /// The name it was registered under (recolouring code picks sprites by name).
    const std::string& name() const { return name_; }
    /// The pixels (painted first when they wait for it).
    const Pixmap& pixels() const;
    /// Size in pixels.
    Vec2 size() const { return size_; }
    /// Pivot as a fraction of the size (0.5, 0.5 is the centre).
    Vec2 pivot() const { return pivot_; }
    /// The 9-slice borders in pixels.
    const SpriteBorder& border() const { return border_; }
    /// Pixels per world unit for sprite renderers.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// A number unique to this sprite for the process: the key of its texture.
    std::uint64_t id() const { return id_; }
    /// The colour of every pixel inside the borders when they are all alike (a panel's plain
    /// middle), which a sliced image then fills instead of stretching; none otherwise.
    const std::optional<Color>& solidCentre() const;

private:
    /// Paints the pixels if they wait for it, and finds the solid centre.
    void complete() const;

    std::string name_;
    Vec2 size_;
    mutable std::once_flag completed_;
    mutable Paint paint_;  // emptied once painted
    mutable Pixmap pixels_;
    Vec2 pivot_;
    SpriteBorder border_;
    float pixelsPerUnit_;
    std::uint64_t id_;
    mutable std::optional<Color> solidCentre_;
};

}  // namespace eng
