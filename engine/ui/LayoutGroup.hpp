#pragma once
// Places the active children of a rect in a row or a column with padding, spacing and alignment.
#include "engine/core/Component.hpp"
#include "engine/core/LayoutMarks.hpp"
#include "engine/ui/PreferredSize.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace eng {

class RectTransform;

/// Space kept free inside a layout group's edges.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// The shared part of the horizontal and vertical groups. Children keep their own size unless a
/// force-expand flag stretches them along that axis: across the group to its inner size, along it to an
/// equal share. Children are anchored to the group's top-left corner by the layout pass.
class LayoutGroup : public Component, public PreferredSize {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p) {
        padding_ = p;
        ++detail::layoutVersion;
    }
    /// The gap between neighbouring children.
    float spacing() const { return spacing_; }
    void setSpacing(float s) { changeLayoutInput(spacing_, s); }
    /// Where the children sit when they do not fill the group.
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { changeLayoutInput(childAlignment_, a); }
    /// Stretch children along x.
    bool childForceExpandWidth() const { return expandWidth_; }
    void setChildForceExpandWidth(bool on) { changeLayoutInput(expandWidth_, on); }
    /// Stretch children along y.
    bool childForceExpandHeight() const { return expandHeight_; }
    void setChildForceExpandHeight(bool on) { changeLayoutInput(expandHeight_, on); }

    /// Positions the children (the layout pass calls it).
    void arrange();
    /// Padding plus the children's sizes and spacing along the axis, the largest child across it.
    Vec2 preferredSize() const override;

protected:
    /// 0 for a row, 1 for a column.
    explicit LayoutGroup(int axis) : axis_(axis) {}
    LayoutGroup(const LayoutGroup&) = default;

private:
    int axis_;
    Padding padding_;
    float spacing_ = 0;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool expandWidth_ = false, expandHeight_ = false;
};

}  // namespace eng
