/*
 * Binds two child buttons that each switch to the opposite state; a click swaps them, then stores
 * and applies the sound switch.
 */
#include "game/foundation/scenes/SettingMusicButton.hpp"

#include "engine/ui/Button.hpp"
#include "game/foundation/scenes/SoundButtonController.hpp"
#include "game/foundation/scenes/SwitchButtons.hpp"

namespace game {

void SettingMusicButton::start() {
    eng::Ref<SettingMusicButton> self(this);
    on_ = SwitchButtons::bindChild(*this, "ON", [self] { if (self) self->apply(false); });
    off_ = SwitchButtons::bindChild(*this, "OFF", [self] { if (self) self->apply(true); });
    // This also writes the state back: a stored 2 reads as off and becomes 0.
    apply(SoundButtonController::isSoundEnable());
}

void SettingMusicButton::apply(bool on) {
    SwitchButtons::show(on_, on);
    SwitchButtons::show(off_, !on);
    SoundButtonController::enableSound(on);
}

}  // namespace game
