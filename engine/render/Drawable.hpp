#pragma once
// The base of every component that draws: canvases, UI graphics and world renderers.
#include "engine/core/Component.hpp"

namespace eng {

class Camera;
class DrawContext;

/// Something the render pass draws. Items that take their own place in the frame's order (root and
/// sorting-overriding canvases, world renderers outside canvases) are sorted by (sorting order,
/// creation order); the rest are drawn by the canvas above them, in hierarchy order.
class Drawable : public Component {
public:
    /// Draws this (and, for a canvas, its subtree).
    virtual void draw(DrawContext& context) = 0;
    /// The place among the frame's sorted items (higher on top).
    virtual int sortingOrder() const { return 0; }
    /// Whether this takes its own place in the frame's sorted order.
    virtual bool isSortedItem() const { return false; }
    /// Whether this draws the objects below it itself (canvases).
    virtual bool drawsChildren() const { return false; }
    /// Whether `camera` draws this sorted item (null: the default view without cameras, which draws
    /// everything); `isMain` tells whether it is the main camera. World items go to every camera
    /// whose culling mask holds their layer.
    virtual bool drawnBy(const Camera* camera, bool isMain) const;
    /// The nearest drawable above this object that draws its children (its canvas), or null.
    Drawable* container() const;
};

}  // namespace eng
