/*
 * Showing and hiding set the animator's bool between a pair of events, while deactivating or
 * destroying the object is left to separate handlers. Without an animator the events are still
 * raised.
 */
#include "game/foundation/ui/Popup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"

namespace game {

Popup::Popup() {
    static const bool registered = [] {
        eng::Handlers::add("fullyHide", &Popup::fullyHide);
        eng::Handlers::add("DestroyPopupObject", &Popup::DestroyPopupObject);
        eng::Handlers::add("show", &Popup::show);
        eng::Handlers::add("hide", &Popup::hide);
        return true;
    }();
    (void)registered;
}

eng::Animator* Popup::anim() {
    // Looked up on first use and again whenever the reference is empty.
    if (!_anim) _anim = gameObject().get<eng::Animator>();
    return _anim.get();
}

void Popup::show() {
    popupEvent.onPotentialShow.raise();
    gameObject().setActive(true);
    if (auto* a = anim()) a->setBool("show", true);
    popupEvent.onShow.raise();
}

void Popup::hide() {
    popupEvent.onPotentialHide.raise();
    // The object stays active here so that the closing animation can play.
    if (auto* a = anim()) a->setBool("show", false);
    popupEvent.onHide.raise();
}

void Popup::fullyHide() { gameObject().setActive(false); }

void Popup::DestroyPopupObject() { eng::destroy(gameObject()); }

}  // namespace game
