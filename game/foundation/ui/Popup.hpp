#pragma once
// The animated window every menu and offer opens and closes. Its animator has one bool "show"; the
// closing animation's end calls fullyHide or DestroyPopupObject.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class Popup : public eng::Cloneable<Popup> {
public:
    /// The four moments of a popup.
    struct Event {
        /// Before the object is activated (it may still be inactive).
        eng::Event<> onPotentialShow;
        /// After it is active and opening.
        eng::Event<> onShow;
        /// Before the closing animation starts.
        eng::Event<> onPotentialHide;
        /// Once the closing animation has started.
        eng::Event<> onHide;
    };

    /// Listeners of the popup's moments.
    Event popupEvent;

    Popup();
    /// Activates the popup and starts its opening animation.
    void show();
    /// Starts the closing animation; its end hides or destroys the object.
    void hide();
    /// Handler "fullyHide": deactivates the object (kept for a later show).
    void fullyHide();
    /// Handler "DestroyPopupObject": destroys the object.
    void DestroyPopupObject();
    /// The animator on the same object (null when there is none).
    eng::Animator* anim();

private:
    eng::Ref<eng::Animator> _anim;
};

}  // namespace game
