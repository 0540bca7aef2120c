#pragma once
// The revive offer priced in diamonds: the coin offer's flow with 10 diamonds in place of 500 coins,
// no connection check before its video button, and a shorter hide once granted.
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/menus/ReviveOffer.hpp"

namespace game {

class SaveMeMenuController2 : public eng::Cloneable<SaveMeMenuController2, ReviveOffer> {
public:
    /// Shows the price.
    eng::Ref<eng::Text> DiamondNumber;

    SaveMeMenuController2();
    SaveMeMenuController2(const SaveMeMenuController2&) = default;

    void awake() override;
    /// Handler: buys the revive with diamonds, or shakes the diamond counters when they are too few.
    void buyByDiamond();

protected:
    float hideDelay() const override { return 0.3f; }

private:
    int diamondCost_ = 10;
};

}  // namespace game
