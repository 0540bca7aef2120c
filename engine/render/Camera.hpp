#pragma once
// An orthographic camera: where the world is looked at from, how much of it shows, the clear colour.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/CameraView.hpp"

namespace eng {

/// The view follows the object's position (rotation is ignored). The first active and enabled camera
/// in creation order is the main camera; without one, a default view centred on the origin is used.
class Camera : public Cloneable<Camera> {
public:
    /// World units from the centre to the top edge of the view.
    float halfHeight() const { return halfHeight_; }
    void setHalfHeight(float h) { halfHeight_ = h > 0 ? h : halfHeight_; }
    /// The colour the frame is cleared to.
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color c) { clearColor_ = c; }

    /// This camera's view of the current screen.
    CameraView view() const;
    /// A screen point (pixels, origin bottom-left) to the world; depth only sets z.
    Vec3 screenToWorld(Vec2 screen, float depth = 0) const { return view().screenToWorld(screen, depth); }
    /// A world point to screen pixels.
    Vec2 worldToScreen(Vec3 world) const { return view().worldToScreen(world); }

    /// The main camera, or null.
    static Camera* main();
    /// The main camera's view, or the default view (origin, half height 360) of the current screen.
    static CameraView mainView();
    /// The clear colour without a camera.
    static constexpr Color kDefaultClear = Color::hex(0x1b2230);

private:
    float halfHeight_ = 360;
    Color clearColor_ = kDefaultClear;
};

}  // namespace eng
