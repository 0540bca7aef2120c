#pragma once
// The revive offer after the player's first death: 500 coins or a rewarded video, within a
// ten-second countdown. Each opening answers exactly once: a revive (onBuyComplete) or none (onClose).
#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/net/Http.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/modes/menus/ReviveOffer.hpp"

namespace game {

class SaveMeMenuController : public eng::Cloneable<SaveMeMenuController, ReviveOffer> {
public:
    /// Address whose answer shows that videos can be fetched; empty skips the check (button stays off).
    static inline std::string connectionCheckUrl = "https://www.example.com/";

    SaveMeMenuController();
    SaveMeMenuController(const SaveMeMenuController&) = default;

    /// Opens the offer: a fresh countdown, the video button waiting for the connection check.
    void startUI() override;
    /// Handler: buys the revive with coins, or opens the shop on its coins tab when they are too few.
    void buyByCoin();
    /// Opens the shop window on its coins tab.
    void notEnoughCoin();

    void update() override;

private:
    eng::GameObject* videoButton() const;

    int coinCost_ = 500;
    eng::Ref<ShopCoinController> shopCoin_;
    std::shared_ptr<eng::net::Request> check_;
};

}  // namespace game
