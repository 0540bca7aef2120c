/*
 * Binds two child buttons to opposite choices, and on each choice stores the hand, swaps the
 * visible child and notes the change. The note is read when the component is disabled, to decide
 * on a scene reload.
 */
#include "game/foundation/scenes/SettingControlButton.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/SwitchButtons.hpp"

namespace game {

void SettingControlButton::start() {
    eng::Ref<SettingControlButton> self(this);
    left_ = SwitchButtons::bindChild(*this, "HandLeft", [self] { if (self) self->apply(false); });
    right_ = SwitchButtons::bindChild(*this, "HandRight", [self] { if (self) self->apply(true); });
    // Shows the stored hand through the same path as a click, which also sets hasChanged; the next
    // line must clear it, or closing an untouched panel would reload the scene.
    apply(GamePref::isLeftHand());
    hasChanged = false;
}

void SettingControlButton::apply(bool left) {
    GamePref::setLeftHand(left);
    SwitchButtons::show(left_, left);
    SwitchButtons::show(right_, !left);
    hasChanged = true;
}

void SettingControlButton::onDisable() {
    // A panel torn down with its scene or by quitting must not reload anything.
    bool leaving = gameObject().pendingDestroy() || eng::Engine::current().quitRequested();
    if (resetScene && hasChanged && !leaving) GameSceneManager::resetCurrentScene();
}

}  // namespace game
