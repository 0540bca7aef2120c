#pragma once
// A press and a click inside a rect, read from the primary pointer every frame (no raycast: it
// works under covering graphics and outside canvases that take events).
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace game {

class RectTransformTouch : public eng::Cloneable<RectTransformTouch> {
public:
    /// The primary pointer went down inside the rect.
    eng::Event<> onTouchDown;
    /// A press (anywhere) was released inside the rect.
    eng::Event<> onClicked;

    /// Removes itself from an object without a rect.
    void start() override;
    void update() override;
    /// Whether a screen point, seen by the main camera, lies inside the rect (min edges inclusive,
    /// max exclusive).
    bool contains(eng::Vec2 screen) const;

private:
    bool inTouchDown_ = false;
};

}  // namespace game
