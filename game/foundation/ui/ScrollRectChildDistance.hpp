#pragma once
// The shared part of the carousel's page effects: each page gets a value by its distance from the
// view's centre, whenever the content moves or a page changes size.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace game {

/// On the scroll view's object. Up to `startScale` half view widths from the centre a page gets
/// `scaleFrom`, from `endScale` on `scaleTo`, and a straight blend between.
class ScrollRectChildDistance : public eng::Component {
public:
    /// Distance (in half view widths) up to which a page gets `scaleFrom`.
    float startScale = 0.5f;
    /// Distance from which a page gets `scaleTo`.
    float endScale = 1;
    /// The value far from the centre.
    float scaleTo = 0.5f;

    /// Listens to the scroll view and to a size relay on every page present now.
    void start() override;
    /// Gives every page its value.
    void valueChanged();
    /// The value at `distanceX` from the centre of a view `halfwidth` wide on each side.
    float getScale(float distanceX, float halfwidth) const;
    /// The world centre of a rectangle.
    static eng::Vec2 getMid(const eng::RectTransform& rect) {
        return rect.transformPoint(rect.rect().center());
    }

protected:
    /// Shows the value on one page.
    virtual void apply(eng::GameObject& page, float value) = 0;

private:
    /// The value at the centre.
    float scaleFrom_ = 1;
    eng::Ref<eng::ScrollRect> scrollRect_;
    eng::Ref<eng::RectTransform> rectTransform_;
};

}  // namespace game
