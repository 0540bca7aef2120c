#pragma once
// Power shots in the endless match: the player and the item panel are the match's own.
#include "game/combat/items/PowerShotController.hpp"

namespace game {

class PlayerPowerController : public eng::Cloneable<PlayerPowerController, PowerShotController> {
public:
    /// Re-evaluates power whenever the match replaces its player.
    void start() override;
    /// UpdateState on every such controller in the scene.
    static void UpdateStateAll();

protected:
    StickmanArcherCharacter* currentPlayer() const override;
    ItemPanelController* itemPanel() const override;
};

}  // namespace game
