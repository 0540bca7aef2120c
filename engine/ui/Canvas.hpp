#pragma once
// A surface for UI: lays its rect over the camera view (or the world) and draws its subtree.
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"

namespace eng {

class CanvasScaler;
class GameObject;
class RectTransform;

/// How a canvas is placed: over the main camera's view, over a given camera's view, or by its own
/// transform in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Root canvases and canvases that override sorting take their own place in the drawing order by
/// (sorting order, creation order); other nested canvases draw within their parent canvas. Inside a
/// canvas, objects draw in hierarchy order, later siblings on top.
class Canvas : public Cloneable<Canvas, Drawable> {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    /// The camera of a screen-space-camera canvas (none: the main camera).
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void setWorldCamera(Ref<Camera> c) { worldCamera_ = c; }
    /// Own sorting order (for root canvases and nested ones that override it).
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// A nested canvas takes its own sorting order instead of drawing inside its parent.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    /// The effective sorting order: its own for root and overriding canvases, else its parent's.
    int sortingOrder() const override;
    /// Whether no canvas lies above this one.
    bool isRootCanvas() const;
    /// The outermost canvas this one lies in (itself when root).
    const Canvas* rootCanvas() const;
    /// Screen pixels per canvas unit (the root's scaler, 1 without one).
    float scaleFactor() const;
    /// The view a screen-space canvas covers.
    CameraView view() const;
    /// Places a root screen-space canvas over its view (the layout pass does so every frame).
    void fitToView() { fitToView(Camera::mainView()); }
    /// The same with the main camera's view already taken (the layout pass takes it once for all).
    void fitToView(const CameraView& mainView);

    /// Of the root canvases with the highest sorting order, the first or the last created.
    static Canvas* topmost(bool lastAmongEquals);

    bool isSortedItem() const override { return isRootCanvas() || overrideSorting_; }
    /// Screen-space canvases draw once, through the camera they cover; world-space ones like world items.
    bool drawnBy(const Camera* camera, bool isMain) const override;
    bool drawsChildren() const override { return true; }
    void draw(DrawContext& context) override;

private:
    /// What a fit read: the view, the scaler's settings, and the rect as the fit left it.
    struct Fit {
        Vec2 center;
        float halfHeight = 0, screenWidth = 0, screenHeight = 0;
        Rect viewport;
        const RectTransform* rect = nullptr;
        Vec2 referenceResolution;
        float match = -1;  ///< -1: no scaler
        std::uint64_t localVersion = 0, poseVersion = 0;
        bool operator==(const Fit&) const = default;
    };

    /// The camera of a screen-space-camera canvas that has one; else the main camera's view applies.
    const Camera* ownCamera() const;
    /// The scaler on this canvas's object (found again only once scalers came or went).
    const CanvasScaler* scaler() const;
    struct ScalerLookup {
        const CanvasScaler* scaler = nullptr;
        const GameObject* on = nullptr;
        std::uint64_t liveVersion = 0;
    };

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    // The last fit's reading: a fit of the same reading would write nothing.
    Fit fitted_;
    mutable ScalerLookup scaler_;
};

}  // namespace eng
