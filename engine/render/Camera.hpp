#pragma once
// An orthographic camera: where the world is looked at from, how much of it shows, where on the
// screen it draws, in which order, and what it clears first.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/CameraView.hpp"

namespace eng {

/// What a camera does to its viewport before drawing into it.
enum class CameraClear {
    SolidColor,  ///< fills it with the clear colour
    Nothing,     ///< draws over what cameras of lower depth left there
};

/// The view follows the object's position (rotation is ignored). The first active and enabled camera
/// in creation order is the main camera; without one, a default view centred on the origin is used.
/// Cameras draw in order of depth (creation order among equals), each into its own viewport: the
/// main camera draws the screen-space canvases over its view, and every camera draws the world
/// renderers and world-space canvases on the layers of its culling mask.
class Camera : public Cloneable<Camera> {
public:
    /// World units from the centre to the top edge of the view.
    float halfHeight() const { return halfHeight_; }
    void setHalfHeight(float h) { halfHeight_ = h > 0 ? h : halfHeight_; }
    /// The colour the viewport is cleared to.
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color c) { clearColor_ = c; }
    /// Whether the viewport is cleared before drawing.
    CameraClear clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClear c) { clearFlags_ = c; }
    /// The part of the screen drawn into, as fractions of it from the bottom-left; clipped to the screen.
    Rect viewport() const { return viewport_; }
    void setViewport(Rect normalised);
    /// The drawing order among cameras: higher draws later, on top.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    /// One bit per layer (0..31) of the objects this camera draws.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    /// Whether the culling mask holds that layer.
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u); }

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
    /// The active, enabled cameras in drawing order: by depth, creation order among equals.
    static std::vector<Camera*> drawingOrder();
    /// The clear colour without a camera.
    static constexpr Color kDefaultClear = Color::hex(0x1b2230);
    /// A culling mask of every layer.
    static constexpr std::uint32_t kEverything = 0xffffffffu;

private:
    float halfHeight_ = 360;
    Color clearColor_ = kDefaultClear;
    CameraClear clearFlags_ = CameraClear::SolidColor;
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0;
    std::uint32_t cullingMask_ = kEverything;
};

}  // namespace eng
