#pragma once
// The match's item buttons: health, shield and freeze act on the player's fighter at once, drawing
// on the stored stock, or, with the stock empty, bought for the price the slot shows; short of
// coins, the shop opens on its items tab. The super arrow goes through the power button.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/items/GameplayItemController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class ItemPanelPowerButtonController;
class StickmanArcherCharacter;

class ItemPanelController : public eng::Cloneable<ItemPanelController> {
public:
    /// The slots, by path below the panel.
    static constexpr const char* kHealthSlot = "Health/health";
    static constexpr const char* kShieldSlot = "Shield/shield";
    static constexpr const char* kFreezeSlot = "Freeze/freeze";
    static constexpr const char* kSuperArrowSlot = "Super Arrow/superarrow";
    /// Where each slot shows its count, below the slot.
    static constexpr const char* kCountText = "Number/Text";
    /// What a heal from the panel restores.
    static constexpr float kHealth = 100;
    /// Game seconds of a shield from the panel.
    static constexpr float kShieldSeconds = 5;

    /// The panel's power button.
    eng::Ref<ItemPanelPowerButtonController> PowerButton;
    /// The shop window, made on first need and reused.
    eng::Ref<ShopCoinController> shopCoin;

    ItemPanelController();
    void update() override;

    /// Handlers "touchedHealth", "touchedShield", "touchedFreeze": use one item on the player.
    void touchedHealth();
    void touchedShield();
    void touchedFreeze();
    /// Put a collected stock pick-up into its stock: one more, the pick-up goes, and the counts
    /// refresh `duration` game seconds later.
    void takeHealthItem(GameplayHealthItemController& item, float duration);
    void takeShieldItem(GameplayShieldItemController& item, float duration);
    void takeFreezeItem(GameplayFreezeItemController& item, float duration);
    void takeSuperArrowItem(GameplaySuperArrowItemController& item, float duration);
    /// Flies a pick-up in a straight line to its owner over `duration` game seconds, then removes it.
    void takeItem(eng::GameObject& item, const eng::GameObject& owner, float duration);
    /// The player's living fighter, or none.
    StickmanArcherCharacter* getPlayer() const;
    /// Handler "updateUI": writes the four stocks into the slots' counts.
    void updateUI();
    /// updateUI on every panel in the scene.
    static void UpdateUIAll();
    /// Refreshes every counter below the panel, inactive ones included (count or price tag).
    void UpdateItemNumber();
    /// Shows or hides the slots, unless the panel is set to show.
    void showPanel(bool show);
    /// Handlers of the slide animations' ends.
    void _showPanel();
    void _hidePanel();
    /// Opens the shop window on its items tab.
    void notEnoughCoin();
    /// Every coin counter counts to the balance.
    void updateCoinUI();
    /// `colour` with its alpha replaced.
    static eng::Color changeAlpha(eng::Color colour, float alpha);

private:
    /// Uses one item of a slot: from the stock, else for coins; takes from either only when
    /// `effect` applied. A `counted` item taken from the stock counts toward the achievements.
    template <class Effect, class Stock, class Spend>
    void useItem(const char* slot, Effect effect, Stock stock, Spend spend, bool counted);
    /// One more of a stock, the pick-up gone, the counts refreshed `duration` game seconds later.
    template <class Item>
    void takeStockItem(Item& item, bool (*addToStock)(int), float duration);
    /// The slot's price: the first active text below it, as a positive whole number.
    int price(const char* slot) const;
};

}  // namespace game
