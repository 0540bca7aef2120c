#pragma once
// The base of UI pictures and texts: a colour, a tint set by buttons, and being a pointer target.
#include "engine/anim/Tintable.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Drawable.hpp"

namespace eng {

class Canvas;
class RectTransform;

/// Something drawn inside a canvas over its object's rectangle; clips and tweens drive its colour.
class Graphic : public Drawable, public Tintable {
public:
    /// The colour, alpha included.
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    /// Whether the pointer can hit it (also at alpha 0: invisible touch areas).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    /// A colour multiplied in by a button's state (normal, pressed, disabled).
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    /// The colour drawn: colour times tint.
    Color drawColor() const { return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a}; }

    /// The object's rect transform (null when it has a plain transform).
    RectTransform* rectTransform() const;
    /// The nearest canvas at or above this object.
    Canvas* canvas() const;
    /// Whether a world point hits this graphic.
    virtual bool hits(Vec2 world) const;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace eng
