/*
 * The conversions between world and pixels share one scale, taken from the viewport's height, so
 * the world width on show follows from the viewport's shape.
 */
#include "engine/render/CameraView.hpp"

namespace eng {

Rect CameraView::pixelRect() const {
    return {viewport.x * screenWidth, viewport.y * screenHeight, viewport.width * screenWidth,
            viewport.height * screenHeight};
}

float CameraView::unitsPerPixel() const {
    float h = pixelRect().height;
    // Half height 360 on a 720 pixel high viewport gives 1; a viewport without height also gives 1
    // instead of dividing by zero.
    return h > 0 ? 2 * halfHeight / h : 1;
}

Rect CameraView::worldRect() const {
    float hw = pixelRect().width * unitsPerPixel() / 2;
    return {center.x - hw, center.y - halfHeight, 2 * hw, 2 * halfHeight};
}

Vec3 CameraView::screenToWorld(Vec2 screen, float depth) const {
    Vec2 w = center + (screen - pixelRect().center()) * unitsPerPixel();
    return {w, depth};
}

Vec2 CameraView::worldToScreen(Vec3 world) const {
    return (world.xy() - center) / unitsPerPixel() + pixelRect().center();
}

Affine2 CameraView::worldToPixels() const {
    float k = 1 / unitsPerPixel();
    Vec2 mid = pixelRect().center();
    return {k, 0, 0, -k, mid.x - center.x * k, screenHeight - mid.y + center.y * k};
}

}  // namespace eng
