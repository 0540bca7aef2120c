#pragma once
// What an orthographic camera sees on a screen of a given size, and the conversions between them.
#include "engine/core/Math.hpp"

namespace eng {

/// A view centred on a world point, `halfHeight` world units from the centre to the top edge of its
/// viewport, a part of a screen of `screenWidth` x `screenHeight` pixels. Screen pixels have the
/// origin bottom-left, y up.
struct CameraView {
    Vec2 center;               ///< the world point at the viewport's centre
    float halfHeight = 360;    ///< world units from the centre to the viewport's top edge
    float screenWidth = 1280;  ///< screen width in pixels
    float screenHeight = 720;  ///< screen height in pixels
    Rect viewport{0, 0, 1,
                  1};  ///< the part of the screen drawn into, as fractions of it (from the bottom-left)

    /// The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    /// Whether the viewport covers the whole screen.
    bool fullScreen() const { return viewport == Rect{0, 0, 1, 1}; }
    /// World units per screen pixel.
    float unitsPerPixel() const;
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
