/*
 * Mirrors the stored vibration switch in two children, one active at a time; a change is stored
 * first, then read back for display.
 */
#include "game/foundation/scenes/VibrateButtonController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/foundation/scenes/VibratePref.hpp"

namespace game {

VibrateButtonController::VibrateButtonController() {
    // Guards the registration so that it runs once, however many instances are built.
    static const bool registered = [] {
        eng::Handlers::add("SetVibrate", &VibrateButtonController::SetVibrate);
        return true;
    }();
    (void)registered;
}

// Refreshed on enabling, so a change stored while the panel was closed shows when it reopens.
void VibrateButtonController::onEnable() { showState(); }

void VibrateButtonController::SetVibrate(bool on) {
    VibratePref::SetVibrate(on);
    showState();
}

void VibrateButtonController::showState() {
    bool on = VibratePref::IsVibrate();
    if (auto* o = gameObject().child("ON")) o->setActive(on);
    if (auto* o = gameObject().child("OFF")) o->setActive(!on);
}

}  // namespace game
