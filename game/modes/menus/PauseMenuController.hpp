#pragma once
// The pause menu: game time stands still while it is up; it leads back to the match, to the start
// screen, to a restart or to the shop window.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class PauseMenuController : public eng::Cloneable<PauseMenuController> {
public:
    /// The menu's popup (scene data).
    eng::Ref<Popup> popup;

    PauseMenuController();

    /// Handler: brings the menu up (game time stops).
    void Show();
    /// Handler: back to the match (game time runs again).
    void Continue();
    /// Handler: a full-screen video when due, then the start screen.
    void Home();
    /// Handler: a full-screen video when due, then the match again.
    void ResetGame();
    /// Handler: the shop window on its weapons tab.
    void ShopWeapon();
    /// Handler: the shop window on its coins tab.
    void ShopCoin();
    /// Handler: the shop window on its items tab.
    void ShopItem();

    void awake() override;

private:
    void openShop(int tab);

    eng::Ref<ShopCoinController> shopCoin_;
};

}  // namespace game
