#pragma once
// Power shots, as both match modes run them: while the stored power switch is on (or a free shot
// waits) the player's archer shoots its weapon's power variant, and each power shot is paid after
// it leaves the bow, from a free shot, else the super-arrow stock, else coins. A paid shot turns
// the switch off; with nothing to pay with, power disarms and the switch goes off.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ItemPanelController;
class StickmanArcherCharacter;

class PowerShotController : public eng::Component {
public:
    /// Coins a power shot costs when no free shot and no super arrow is left.
    static inline int PowerCoinPrice = 200;

    /// Free power shots left, granted by pick-ups.
    int FreePower = 0;

    /// Arms or disarms power for the current player and shows the button to match.
    void UpdateState();
    /// Arms the player's archer: the power variant, paid after each shot. Nothing without an archer.
    void SetPlayerPower(StickmanArcherCharacter* player);
    /// Disarms the player's archer: the normal weapon, nothing to pay. Nothing without an archer.
    void RemovePlayerPower(StickmanArcherCharacter* player);
    /// Kept for scenes that name it; does nothing.
    void PowerOn(bool) {}

protected:
    PowerShotController() = default;
    PowerShotController(const PowerShotController&) = default;
    /// The match's current player, or none.
    virtual StickmanArcherCharacter* currentPlayer() const = 0;
    /// The match's item panel, or none.
    virtual ItemPanelController* itemPanel() const = 0;

private:
    /// After a power shot of `shooter`: the payment, the switch off, and power re-evaluated.
    void pay(eng::Ref<StickmanArcherCharacter> shooter);
};

}  // namespace game
