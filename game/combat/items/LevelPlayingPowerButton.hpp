#pragma once
// Power shots in a level: the player is the level's player generator's, the panel the scene's.
#include "engine/core/Ref.hpp"
#include "game/combat/items/PowerShotController.hpp"

namespace game {

class LevelPlayingScenePlayerGenerator;

class LevelPlayingPowerButton : public eng::Cloneable<LevelPlayingPowerButton, PowerShotController> {
public:
    /// The level's player generator.
    eng::Ref<LevelPlayingScenePlayerGenerator> PlayerGenerator;
    /// The scene's item panel.
    eng::Ref<ItemPanelController> ItemPanel;

    /// Re-evaluates power whenever the generator replaces the player.
    void start() override;
    /// UpdateState on every such controller in the scene.
    static void UpdateStateAll();

protected:
    StickmanArcherCharacter* currentPlayer() const override;
    ItemPanelController* itemPanel() const override;
};

}  // namespace game
