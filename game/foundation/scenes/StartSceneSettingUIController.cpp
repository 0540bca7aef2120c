/*
 * Connects named handlers to the settings panel: two switch the panel's own object on and off, and
 * the others pass straight on to the share and store-page functions. The component keeps no state.
 */
#include "game/foundation/scenes/StartSceneSettingUIController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/share/ShareFunction.hpp"

namespace game {

StartSceneSettingUIController::StartSceneSettingUIController() {
    // Registration happens during the first construction and is skipped for later instances,
    // because the static is initialised once per run.
    static const bool registered = [] {
        eng::Handlers::add("Show", &StartSceneSettingUIController::Show);
        eng::Handlers::add("Hide", &StartSceneSettingUIController::Hide);
        eng::Handlers::add("Share", &StartSceneSettingUIController::Share);
        eng::Handlers::add("MoreGame", &StartSceneSettingUIController::MoreGame);
        eng::Handlers::add("Rate", &StartSceneSettingUIController::Rate);
        return true;
    }();
    (void)registered;
}

// Acts on the object that carries this component, so the control that opens the panel belongs
// outside it.
void StartSceneSettingUIController::Show() { gameObject().setActive(true); }
void StartSceneSettingUIController::Hide() { gameObject().setActive(false); }
void StartSceneSettingUIController::Share() { ShareFunction::ShareLink(); }
void StartSceneSettingUIController::MoreGame() { GlobalFunction::moreGameButton(); }
void StartSceneSettingUIController::Rate() { GlobalFunction::rateButton(); }

}  // namespace game
