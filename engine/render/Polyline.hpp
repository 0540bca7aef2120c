#pragma once
// Draws a band along points with a width and colour at each: what line and trail renderers share.
#include <span>

#include "engine/core/Math.hpp"

namespace eng {

class DrawContext;
class LineMaterial;

/// One point of a band, in world space.
struct PolylinePoint {
    Vec2 position;  ///< the centre of the band here
    float width;    ///< the band's width here
    Color color;    ///< the colour here
};

class Polyline {
public:
    /// Draws the band. With a textured material the texture repeats along it, one quad per repeat
    /// (SDL cannot wrap texture coordinates).
    static void draw(DrawContext& context, std::span<const PolylinePoint> points, const LineMaterial* material);
};

}  // namespace eng
