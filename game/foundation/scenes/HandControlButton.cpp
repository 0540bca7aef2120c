/*
 * Reads the stored hand when the component starts and after a change, and activates one of two
 * children to match; the handler stores first because the display reads back from the store.
 */
#include "game/foundation/scenes/HandControlButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

HandControlButton::HandControlButton() {
    // A function-local static is initialised once, so later instances do not register the handler
    // again.
    static const bool registered = [] {
        eng::Handlers::add("setLeftHand", &HandControlButton::setLeftHand);
        return true;
    }();
    (void)registered;
}

void HandControlButton::start() { showHand(); }

void HandControlButton::setLeftHand(bool left) {
    GamePref::setLeftHand(left);
    showHand();
}

void HandControlButton::showHand() {
    bool left = GamePref::isLeftHand();
    // Either child may be missing; the other is still switched.
    if (auto* o = gameObject().child("LeftHand")) o->setActive(left);
    if (auto* o = gameObject().child("RightHand")) o->setActive(!left);
}

}  // namespace game
