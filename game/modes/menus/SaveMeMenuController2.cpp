/*
 * Sells the revive for diamonds: awake() writes the price into the label, and buyByDiamond()
 * deducts it before completing the offer. The answered() test comes first, so an offer already
 * answered takes no diamonds.
 */
#include "game/modes/menus/SaveMeMenuController2.hpp"

#include <string>

#include "engine/core/Handlers.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/DiamondController.hpp"

namespace game {

SaveMeMenuController2::SaveMeMenuController2() {
    static const bool registered = [] {
        eng::Handlers::add("buyByDiamond", &SaveMeMenuController2::buyByDiamond);
        return true;
    }();
    (void)registered;
}

void SaveMeMenuController2::awake() {
    if (DiamondNumber) DiamondNumber->setText(std::to_string(diamondCost_));
}

void SaveMeMenuController2::buyByDiamond() {
    if (answered()) return;
    // Strictly less, so exactly 10 diamonds still buy; with 9 nothing is deducted.
    if (GamePref::getDiamond() < diamondCost_) {
        DiamondController::NotEnoughDiamondAll();
        return;
    }
    // A payment the store refused buys nothing: the offer stays open.
    if (!GamePref::addDiamond(-diamondCost_)) return;
    buyComplete();
    DiamondController::UpdateUIAll(0, 0.6f);
}

}  // namespace game
