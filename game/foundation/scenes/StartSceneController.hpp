#pragma once
// The start screen: the best score, the ways into every mode, the shop, and the settings. The back
// key quits from here.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class StartSceneController : public eng::Cloneable<StartSceneController> {
public:
    /// Set before loading the start screen: open the shop on the weapons tab.
    static inline bool showShopWeapon = false;
    /// The same for the characters tab (the weapons tab wins when both are set).
    static inline bool showShopArmor = false;
    /// True while the start screen's stage buttons may react.
    static inline bool ButtonClickable = false;
    /// Real time at which the notification rotation last ran.
    static inline float lastNotificationTime = -60;

    /// The object holding the best score's text.
    static constexpr const char* scorePath = "SinglePlayer/Score";

    /// The shop window, once created.
    eng::Ref<ShopCoinController> shopCoin;

    StartSceneController();
    void awake() override;
    void start() override;
    void update() override;

    /// Handler "playButton": the endless match.
    void playButton();
    /// Handler "twoPlayerButton": two players on one device.
    void twoPlayerButton();
    /// Handler "rateButton": the store page.
    void rateButton();
    /// Handler "moreGameButton": the maker's page.
    void moreGameButton();
    /// Handler "shopCoinButton": the first coin counter opens the shop on its weapons tab.
    void shopCoinButton();
    /// Handler "spinButton": the spin screen.
    void spinButton();

private:
    void openShop(int tab);
};

}  // namespace game
