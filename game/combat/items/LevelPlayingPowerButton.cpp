/*
 * Binds the shared power-shot logic to a level match, by looking up the player and panel through
 * scene references and re-arming on player changes.
 */
#include "game/combat/items/LevelPlayingPowerButton.hpp"

#include "engine/core/Objects.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/modes/level/LevelPlayingScenePlayerGenerator.hpp"

namespace game {

void LevelPlayingPowerButton::start() {
    LevelPlayingScenePlayerGenerator* generator = PlayerGenerator.get();
    if (!generator) return;
    // The listener holds a weak-style reference and tests it, so a player change after this button
    // is gone does nothing.
    eng::Ref<LevelPlayingPowerButton> self(*this);
    generator->onPlayerChange.addListener(*this, [self](eng::Ref<StickmanArcherCharacter>) {
        if (self) self->UpdateState();
    });
}

void LevelPlayingPowerButton::UpdateStateAll() {
    for (LevelPlayingPowerButton* power : eng::findAll<LevelPlayingPowerButton>()) power->UpdateState();
}

StickmanArcherCharacter* LevelPlayingPowerButton::currentPlayer() const {
    LevelPlayingScenePlayerGenerator* generator = PlayerGenerator.get();
    return generator ? generator->player.get() : nullptr;
}

ItemPanelController* LevelPlayingPowerButton::itemPanel() const {
    return ItemPanel.get();
}

}  // namespace game
