#pragma once
// What an orthographic camera sees on a screen of a given size, and the conversions between them.
#include "engine/core/Math.hpp"

namespace eng {

/// A view centred on a world point, `halfHeight` world units from the centre to the top edge, shown
/// on a screen of `screenWidth` x `screenHeight` pixels. Screen pixels have the origin bottom-left, y up.
struct CameraView {
    Vec2 center;               ///< the world point at the screen's centre
    float halfHeight = 360;    ///< world units from the centre to the top edge
    float screenWidth = 1280;  ///< screen width in pixels
    float screenHeight = 720;  ///< screen height in pixels

    /// World units per screen pixel.
    float unitsPerPixel() const { return screenHeight > 0 ? 2 * halfHeight / screenHeight : 1; }
    /// The world rectangle on screen.
    Rect worldRect() const;
    /// A screen point to the world; depth only sets z.
    Vec3 screenToWorld(Vec2 screen, float depth = 0) const;
    /// A world point to screen pixels.
    Vec2 worldToScreen(Vec3 world) const;
    /// World to the renderer's output pixels (origin top-left, y down).
    Affine2 worldToPixels() const;
};

}  // namespace eng
