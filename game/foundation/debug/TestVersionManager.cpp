/*
 * Keeps one instance across scene loads and turns key presses into flipped preferences. The
 * interface flip is applied to the live markers at once, while the blood flip only stores its
 * value.
 */
#include "game/foundation/debug/TestVersionManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/input/Input.hpp"
#include "game/foundation/debug/BloodTestSwitchController.hpp"
#include "game/foundation/debug/UIHideController.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

void TestVersionManager::awake() {
    // A second copy removes itself here, so i keeps pointing at the first.
    if (!GamePref::isTest || i) {
        eng::destroy(this);
        return;
    }
    i = this;
    eng::keepAcrossLoads(gameObject());
}

void TestVersionManager::update() {
    if (eng::Input::keyDown(eng::Key::A)) {
        UIHideController::isShowUI.setValue(!UIHideController::isShowUI.getValue());
        UIHideController::UpdateUIAll();
    }
    if (eng::Input::keyDown(eng::Key::S))
        BloodTestSwitchController::BloodType.setValue(
            BloodTestSwitchController::BloodType.getValue() == 0 ? 1 : 0);
}

}  // namespace game
