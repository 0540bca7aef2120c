#pragma once
// The end screen of a weapon's try-out: the weapon tried, offered for its coin price. Buying it (or
// playing on, when it is owned) goes into an endless match with it; closing goes back to the start
// screen's weapon shop.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace game {

class TrialGameCompleteController : public eng::Cloneable<TrialGameCompleteController> {
public:
    /// The coin price.
    eng::Ref<eng::Text> price;

    TrialGameCompleteController();
    /// Shows the price.
    void start() override;

    /// Shows the screen.
    void show();
    /// Handler "buy": the weapon for its coin price, made the active one, then the endless match;
    /// owned already, the endless match at once.
    void buy();
    /// Handler "close": the start screen, opening the shop on its weapons tab.
    void close();

    /// The weapon tried.
    static const WeaponPref::WeaponProperty& weapon();
};

}  // namespace game
