#pragma once
// The rate-me popup: asked for on occasions, it shows on every fifth ask until the player rates or
// declines for good; rating from it pays 500 coins.
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/Popup.hpp"

namespace game {

class RateMeController : public eng::Cloneable<RateMeController> {
public:
    /// The popup's template.
    static constexpr const char* resourceName = "Rate Me";
    /// Present (as "rated") once the player rated or declined for good.
    static constexpr std::string_view rateMeKey = "rate me";
    /// Asks since the popup last showed.
    static constexpr std::string_view rateMeCountKey = "rate me count";
    /// Coins rating pays.
    static constexpr int coinForRate = 500;
    /// Asks that pass before the popup shows.
    static constexpr int rateMeClamp = 4;

    /// The popup on the same object.
    eng::Ref<Popup> popup;
    /// The text that shows the offer.
    eng::Ref<eng::Text> Description;

    RateMeController();
    void awake() override;
    /// Writes the offer with its reward.
    void start() override;

    /// One occasion to ask: shows the popup on the fifth ask (and every fifth after), never once
    /// rated; whether it showed.
    static bool showRateMe();
    /// Handler "rate": opens the store page, marks rated and pays the reward (both or neither).
    void rate();
    /// Handler "later": hides the popup.
    void later();
    /// Handler "never": marks rated and hides the popup.
    void never();

    /// Marks the player as rated.
    static void setRated();
    /// Whether the player rated or declined for good.
    static bool isRated();
    /// Asks counted since the popup last showed (0 when none).
    static int getRateMeCount();
    /// Adds to that count.
    static void addRateMeCount(int add);
};

}  // namespace game
