/*
 * Handles the two answers of the popup about missing coins: one opens a new shop window, and both
 * hide the popup.
 */
#include "game/meta/shop/NotEnoughCoinController.hpp"

#include "engine/core/Handlers.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

NotEnoughCoinController::NotEnoughCoinController() {
    static const bool registered = [] {
        eng::Handlers::add("GoToShop", &NotEnoughCoinController::GoToShop);
        eng::Handlers::add("Later", &NotEnoughCoinController::Later);
        return true;
    }();
    (void)registered;
}

void NotEnoughCoinController::GoToShop() {
    // A window of its own, on the page its template opens on.
    eng::Ref<ShopCoinController> fresh;
    // `fresh` starts empty, so no existing window is reused; if none can be made, the popup still
    // hides.
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(fresh)) shop->DestroyOnClose = true;
    Later();
}

void NotEnoughCoinController::Later() {
    if (popup) popup->hide();
}

}  // namespace game
