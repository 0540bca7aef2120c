#pragma once
// A diamond counter: counts up to the diamond balance in real time, shakes when a diamond price was
// out of reach, and opens the shop from its shortcut buttons.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/util/TextValueCountTo.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class DiamondController : public eng::Cloneable<DiamondController> {
public:
    /// Real seconds of the not-enough shake.
    static constexpr float shakeSeconds = 0.5f;
    /// The furthest the shake throws the counter on each axis, in canvas units.
    static constexpr float shakeStrength = 8;

    /// The number's text: the first text among the counter's children, found on first use.
    eng::Ref<eng::Text> textNumber;
    /// The count-up on the number's object, added when the counter starts.
    eng::Ref<TextValueCountTo> valueCount;
    /// The shop window this counter opened, once created.
    eng::Ref<ShopCoinController> shopCoin;

    DiamondController();
    /// Writes the balance and adds the count-up.
    void start() override;
    /// Writes the balance again.
    void onEnable() override;
    /// Counts up to the stored balance over `duration` real seconds after `delay`.
    void updateUI(float delay, float duration);
    /// updateUI on every diamond counter.
    static void UpdateUIAll(float delay, float duration);
    /// Shakes the counter in place for half a second of real time.
    void NotEnoughDiamond();
    /// NotEnoughDiamond on every diamond counter: a diamond price was out of reach.
    static void NotEnoughDiamondAll();
    /// Handler "showShopCoin": the shop on its coins tab.
    void showShopCoin();
    /// Handler "showWeapons": the shop on its weapons tab.
    void showWeapons();

private:
    void restoreBase();
    eng::Text* display();
    void writeBalance();
    void openShop(int tab);

    eng::Vec3 shakeBase_;
    bool shaking_ = false;
    int shakeSerial_ = 0;
};

}  // namespace game
