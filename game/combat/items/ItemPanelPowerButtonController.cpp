/*
 * Flips the stored power switch, has the match's power controllers evaluate it again, and reads
 * the outcome from its own icon. The active flag of IconPower is the only record kept here of
 * whether power is armed, so isPowering has to be called within those updates for ButtonTouched to
 * see the change.
 */
#include "game/combat/items/ItemPanelPowerButtonController.hpp"

#include "engine/core/Handlers.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/LevelPlayingPowerButton.hpp"
#include "game/combat/items/PlayerPowerController.hpp"
#include "game/foundation/debug/TestKeys.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"

namespace game {

ItemPanelPowerButtonController::ItemPanelPowerButtonController() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("ButtonTouched", &ItemPanelPowerButtonController::ButtonTouched);
        return true;
    }();
    (void)registered;
}

void ItemPanelPowerButtonController::update() {
    if (TestKeys::down(eng::Key::W)) ButtonTouched();
}

ItemPanelController* ItemPanelPowerButtonController::panel() {
    // An empty reference is looked up again, so a search that found no panel is repeated on the
    // next need.
    if (!ItemPanel) ItemPanel = gameObject().inAncestors<ItemPanelController>();
    return ItemPanel.get();
}

void ItemPanelPowerButtonController::ButtonTouched() {
    const eng::GameObject* power = IconPower.get();
    const bool wasPowering = power && power->activeSelf();
    PowerButtonPref::SetPower(!PowerButtonPref::IsPower());
    PlayerPowerController::UpdateStateAll();
    LevelPlayingPowerButton::UpdateStateAll();
    const bool powering = power && power->activeSelf();
    // Off before and off after means the flip armed nothing, so the shop opens. On to off is an
    // ordinary switching-off.
    if (!wasPowering && !powering)
        if (ItemPanelController* p = panel()) p->notEnoughCoin();
}

void ItemPanelPowerButtonController::isPowering(bool on) {
    if (eng::GameObject* power = IconPower.get()) power->setActive(on);
    if (eng::GameObject* normal = IconNormal.get()) normal->setActive(!on);
}

}  // namespace game
