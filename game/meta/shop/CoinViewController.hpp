#pragma once
// A coin counter: shows the coin balance, shakes when a price was out of reach, and opens the shop
// from its shortcut buttons.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class CoinViewController : public eng::Cloneable<CoinViewController> {
public:
    /// Real seconds of the not-enough shake.
    static constexpr float shakeSeconds = 0.5f;
    /// How far the shake moves the counter, in canvas units.
    static constexpr float shakeStrength = 8;

    /// The text the balance is written into; the first text among the counter's children when unset.
    eng::Ref<eng::Text> text;
    /// The counter's running tween (its shake), if any.
    eng::Tween action;
    /// The shop window this counter opened, once created.
    eng::Ref<ShopCoinController> shopCoin;

    CoinViewController();
    void awake() override;
    void onEnable() override;
    /// Writes a balance into the text.
    void applyView(std::int64_t coin);
    /// Ends a running shake (back in place), then shows the stored balance at once (the arguments
    /// are kept for callers' timing).
    void updateUI(float delay, float duration);
    /// updateUI on every coin counter.
    static void UpdateUIAll(float delay, float duration);
    /// Shakes the counter in place for half a second of real time; it ends exactly where it was, also
    /// when a shake already ran.
    void shake();
    /// Plain digits up to 9999 (and below 0), digit groups with the locale's separator from 10000 on.
    static std::string CoinToString(std::int64_t value);
    /// Reads a counter's text back: every character but letters, digits, blanks and minus dropped.
    static std::int64_t StringToCoin(std::string_view str);
    /// A coin price was out of reach; the counters show nothing for it.
    static void NotEnoughCoinAll() {}
    /// Handler "showShopCoin": the shop on its coins tab.
    void showShopCoin();
    /// Handler "showWeapons": the shop on its weapons tab.
    void showWeapons();
    /// Handler "showArmor": the shop on its characters tab.
    void showArmor();

private:
    void stopShake();
    eng::Text* display();
    void openShop(int tab);

    eng::Vec3 shakeBase_;
    bool shaking_ = false;
};

}  // namespace game
