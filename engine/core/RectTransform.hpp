#pragma once
// A transform with a rectangle laid out against its parent's rectangle (canvas objects).
#include <array>

#include "engine/core/Transform.hpp"

namespace eng {

/// Layout fields of a UI object. Anchors are fractions of the parent's rectangle (inverted anchors
/// are allowed and kept); the pivot is a fraction of the own rectangle. The local position is tied to
/// the anchored position: writing one moves the other.
class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    RectTransform() { rect_ = true; }

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    /// Sets both anchors to one point.
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);
    /// The pivot's offset from its anchor reference point.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 v);
    /// The size beyond the anchors' span.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    /// Lower-left corner relative to the lower-left anchor; writing it keeps offsetMax.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_.scaled(pivot_); }
    void setOffsetMin(Vec2 v);
    /// Upper-right corner relative to the upper-right anchor; writing it keeps offsetMin.
    Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_.scaled(Vec2{1, 1} - pivot_); }
    void setOffsetMax(Vec2 v);
    /// Sets the size along x (axis 0) or y (axis 1) with the current anchors.
    void setSizeWithCurrentAnchors(int axis, float size);

    /// The computed size: the parent's size over the anchors' span plus sizeDelta.
    Vec2 size() const;
    /// The rectangle in the object's own space (the pivot at the origin).
    Rect rect() const;
    /// Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> worldCorners() const;
    /// Whether a world point lies inside the rectangle (min edges inclusive, max exclusive).
    bool containsWorldPoint(Vec2 world) const;

    Vec3 localPosition() const override { return {anchorReference() + anchoredPosition_, localPosition_.z}; }
    void setLocalPosition(Vec3 p) override;

    /// Called by layout components that read or place this rect's anchored position: from then on
    /// moving it tells the layout pass.
    void markPlacedByLayout() { placedByLayout_ = true; }

private:
    /// Writes a field that sizes or places the rect for the layout pass, then marks the subtree moved.
    void writeSizing(Vec2& field, Vec2 value);
    /// Writes the anchored position, which only layout groups and ratio fitters read.
    void writePlacement(Vec2 value);
    RectTransform* parentRect() const;

    friend class LayoutPass;
    /// What the layout pass saw of this rect when it last ran; a copy starts unseen.
    struct Seen {
        Vec2 size;
        std::uint64_t pass = 0;
        Seen() = default;
        Seen(const Seen&) {}
        Seen& operator=(const Seen&) { return *this; }
    };
    Vec2 parentSize() const;
    /// Where the anchors put the pivot, in the parent's space.
    Vec2 anchorReference() const { return anchorStale_ ? refreshAnchorReference() : anchorReference_; }
    Vec2 refreshAnchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 size_;
    mutable Vec2 anchorReference_;
    bool placedByLayout_ = false;
    Seen seen_;
};

}  // namespace eng
