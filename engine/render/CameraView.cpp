/*
 * Converts between world and screen by scaling about the view's centre, with the same units per
 * pixel on both axes.
 */
#include "engine/render/CameraView.hpp"

namespace eng {

Rect CameraView::worldRect() const {
    float hw = screenWidth * unitsPerPixel() / 2;
    return {center.x - hw, center.y - halfHeight, 2 * hw, 2 * halfHeight};
}

Vec3 CameraView::screenToWorld(Vec2 screen, float depth) const {
    Vec2 w = center + (screen - Vec2{screenWidth / 2, screenHeight / 2}) * unitsPerPixel();
    return {w, depth};
}

Vec2 CameraView::worldToScreen(Vec3 world) const {
    return (world.xy() - center) / unitsPerPixel() + Vec2{screenWidth / 2, screenHeight / 2};
}

Affine2 CameraView::worldToPixels() const {
    float k = 1 / unitsPerPixel();
    // The minus flips y: with a 720-pixel-high screen, half height 360 and centre 0, world y 360
    // lands on 0.
    return {k, 0, 0, -k, screenWidth / 2 - center.x * k, screenHeight / 2 + center.y * k};
}

}  // namespace eng
