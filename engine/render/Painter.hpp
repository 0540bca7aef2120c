#pragma once
// Procedural drawing into a pixmap: the game has no art files, so every sprite is painted by code.
#include <span>

#include "engine/core/Math.hpp"
#include "engine/render/Pixmap.hpp"

namespace eng {

/// Paints anti-aliased shapes onto a pixmap. Coordinates are pixels, origin at the bottom-left, y up;
/// edges are smoothed over one pixel.
class Painter {
public:
    explicit Painter(Pixmap& target) : target_(target) {}

    /// A filled rectangle with rounded corners (radius 0: sharp).
    void fillRoundedRect(Rect r, float radius, Color c);
    /// The outline of a rounded rectangle, `width` pixels wide inside its edge.
    void strokeRoundedRect(Rect r, float radius, float width, Color c);
    /// A filled circle.
    void fillCircle(Vec2 center, float radius, Color c);
    /// A ring: the band between radius - width and radius.
    void ring(Vec2 center, float radius, float width, Color c);
    /// A capsule: every point within `radius` of the segment a-b (a bone, a thick line with round ends).
    void capsule(Vec2 a, Vec2 b, float radius, Color c);
    /// A thick line with round ends.
    void line(Vec2 a, Vec2 b, float width, Color c) { capsule(a, b, width / 2, c); }
    /// A filled polygon (even-odd rule), in the order of its points.
    void polygon(std::span<const Vec2> points, Color c);
    /// A rectangle whose colour goes from `from` to `to`, upwards or, when `horizontal`, rightwards.
    void gradient(Rect r, Color from, Color to, bool horizontal = false);
    /// Another picture laid over this one, smoothly sampled and tinted: `toTarget` takes the source's
    /// pixel coordinates (origin bottom-left, y up) to this one's, so pictures compose at any size and turn.
    void picture(const Pixmap& source, const Affine2& toTarget, Color tint = Color::white());

private:
    /// Blends `c` where a signed distance function (negative inside) says, over the pixels of `bounds`.
    template <class Sdf>
    void shade(Rect bounds, Color c, Sdf&& sdf);
    Pixmap& target_;
};

}  // namespace eng
