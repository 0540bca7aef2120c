/*
 * Binds the shared power-shot logic to the endless match, reading the player and panel from the
 * match singleton at each call.
 */
#include "game/combat/items/PlayerPowerController.hpp"

#include "engine/core/Objects.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

void PlayerPowerController::start() {
    PlayingSceneController* match = PlayingSceneController::i.get();
    if (!match) return;
    eng::Ref<PlayerPowerController> self(*this);
    // A replaced player brings a new archer that has no paying callback yet, so arming has to run
    // again.
    match->onPlayerChange.addListener(*this, [self] {
        if (self) self->UpdateState();
    });
}

void PlayerPowerController::UpdateStateAll() {
    for (PlayerPowerController* power : eng::findAll<PlayerPowerController>()) power->UpdateState();
}

StickmanArcherCharacter* PlayerPowerController::currentPlayer() const {
    // Looked up anew each time, so a null match gives no player.
    PlayingSceneController* match = PlayingSceneController::i.get();
    return match ? match->player.get() : nullptr;
}

ItemPanelController* PlayerPowerController::itemPanel() const {
    PlayingSceneController* match = PlayingSceneController::i.get();
    return match ? match->ItemPanel.get() : nullptr;
}

}  // namespace game
