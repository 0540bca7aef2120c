/*
 * Polls the pointer in update, raising one event for a press inside the rect and another for a
 * release inside it.
 */
#include "game/foundation/ui/RectTransformTouch.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace game {

void RectTransformTouch::start() {
    if (!gameObject().rectTransform()) eng::destroy(this);
}

bool RectTransformTouch::contains(eng::Vec2 screen) const {
    eng::RectTransform* rect = gameObject().rectTransform();
    if (!rect) return false;
    // The point goes from screen to world to the rect's own space, where rect() is expressed.
    eng::Vec2 local = rect->inverseTransformPoint(eng::Camera::mainView().screenToWorld(screen).xy());
    return rect->rect().contains(local);
}

void RectTransformTouch::update() {
    if (eng::Input::pointerDown()) {
        if (contains(eng::Input::pointerPosition())) onTouchDown.raise();
        // Any press arms the click, inside the rect or not.
        inTouchDown_ = true;
    }
    // Checked after the press, so a press and release seen in the same frame still raise both
    // events.
    if (eng::Input::pointerUp() && inTouchDown_) {
        if (contains(eng::Input::pointerPosition())) onClicked.raise();
        inTouchDown_ = false;
    }
}

}  // namespace game
