/*
 * Keeps the archer's weapon, its after-shot callback and the panel button in step with the stored
 * switch and with what the player can pay. UpdateState decides between arming and disarming;
 * arming installs a callback that leads to pay, and pay ends in UpdateState again, so each payment
 * settles whether the next shot is powered.
 */
#include "game/combat/items/PowerShotController.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/ItemPanelPowerButtonController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

void PowerShotController::UpdateState() {
    StickmanArcherCharacter* player = currentPlayer();
    ItemPanelController* panel = itemPanel();
    ItemPanelPowerButtonController* button = panel ? panel->PowerButton.get() : nullptr;
    const bool wanted = PowerButtonPref::IsPower() || FreePower > 0;
    // Without a free shot or stock, 150 coins against a price of 200 is not payable, while exactly
    // 200 is.
    const bool payable =
        FreePower > 0 || ItemPref::getSuperDamageItem() > 0 || GamePref::getCoin() >= PowerCoinPrice;
    if (wanted && payable) {
        SetPlayerPower(player);
        if (button) button->isPowering(true);
        return;
    }
    // Reached with wanted true only when no free shot is left, so it is the stored switch that was
    // on and must be cleared.
    if (wanted) PowerButtonPref::SetPower(false);
    RemovePlayerPower(player);
    if (button) button->isPowering(false);
}

void PowerShotController::SetPlayerPower(StickmanArcherCharacter* player) {
    StickmanArcherController* archer = player ? player->archer() : nullptr;
    if (!archer) return;
    eng::Ref<PowerShotController> self(*this);
    eng::Ref<StickmanArcherCharacter> shooter(*player);
    // Assignment replaces the earlier callback, so arming twice still charges a shot once.
    archer->onShotArrow = [self, shooter] {
        if (self) self->pay(shooter);
    };
    archer->weaponID = 1;
    archer->UpdateWeapon();
}

void PowerShotController::RemovePlayerPower(StickmanArcherCharacter* player) {
    StickmanArcherController* archer = player ? player->archer() : nullptr;
    if (!archer) return;
    archer->onShotArrow = [] {};
    archer->weaponID = 0;
    archer->UpdateWeapon();
}

void PowerShotController::pay(eng::Ref<StickmanArcherCharacter> shooter) {
    // A shot of a player that was replaced in the meantime is not this match's to pay for.
    if (!shooter || !shooter->archer() || shooter.get() != currentPlayer()) return;
    if (FreePower > 0) {
        // With 2 free shots, 1 remains and the switch goes off, yet UpdateState arms again because
        // a free shot alone is enough.
        --FreePower;
        PowerButtonPref::SetPower(false);
    } else {
        // The payment and the switch going off are stored together or not at all.
        eng::PreferenceStore::Transaction payment(eng::store());
        if (payment.active()) {
            bool paidWithCoins = false;
            bool paidWithStock = false;
            if (ItemPref::getSuperDamageItem() <= 0) {
                // Coins that ran short since power was armed leave the shot unpaid.
                if (GamePref::getCoin() >= PowerCoinPrice) paidWithCoins = GamePref::addCoin(-PowerCoinPrice);
            } else {
                paidWithStock = ItemPref::addSuperDamageItem(-1);
            }
            PowerButtonPref::SetPower(false);
            // The displays are refreshed only after a successful commit, so they don't show a
            // charge that was not stored.
            if (payment.commit()) {
                if (paidWithCoins) CoinViewController::UpdateUIAll(0, 0.6f);
                if (paidWithStock)
                    if (ItemPanelController* panel = itemPanel()) panel->updateUI();
            }
        }
    }
    UpdateState();
}

}  // namespace game
