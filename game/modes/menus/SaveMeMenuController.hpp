#pragma once
// The revive offer after the player's first death: 500 coins or a rewarded video, within a
// ten-second countdown. Each opening answers exactly once: a revive (onBuyComplete) or none (onClose).
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/Http.hpp"
#include "game/foundation/ui/CountdownController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

class SaveMeMenuController : public eng::Cloneable<SaveMeMenuController> {
public:
    /// Seconds the player has to choose.
    static constexpr float kChoiceSeconds = 10;
    /// Game seconds the granted offer stays up for its hide animation.
    static constexpr float kHideDelay = 1;
    /// Address whose answer shows that videos can be fetched; empty skips the check (button stays off).
    static inline std::string connectionCheckUrl = "https://www.example.com/";

    /// Raised when a revive is granted; the match replaces it on each opening.
    eng::Event<> onBuyComplete;
    /// Raised when the offer closes without a revive; replaced the same way.
    eng::Event<> onClose;

    SaveMeMenuController();

    /// Opens the offer: a fresh countdown, the video button waiting for the connection check.
    void startUI();
    /// Handler: buys the revive with coins, or opens the shop on its coins tab when they are too few.
    void buyByCoin();
    /// Handler: asks for a rewarded video; a video not watched to the end gives the full time again.
    void buyByAds();
    /// Handler: closes without a revive (also the countdown's end).
    void closeMenu();
    /// Whether every text and image under the offer takes touches, but those marked ChangeExclude.
    void raycastTarget(bool isEnable);
    /// Refreshes every coin counter of the scene.
    void updateCoinUI();
    /// Opens the shop window on its coins tab.
    void notEnoughCoin();
    /// Whether this opening has answered (a revive or a close).
    bool answered() const { return answered_; }
    /// The running countdown of this opening.
    CountdownController* counter() const { return counter_.get(); }

    void update() override;

private:
    void buyComplete();
    void armCountdown();
    eng::GameObject* videoButton() const;

    int coinCost_ = 500;
    eng::Ref<eng::Animator> anim_;
    eng::Ref<CountdownController> counter_;
    bool buyCompleted_ = false;
    // One answer per opening: two taps, or a close followed by a late video answer, must not act twice.
    bool answered_ = false;
    // Counts openings, so a video answer meant for an earlier opening is dropped.
    int opening_ = 0;
    eng::Ref<ShopCoinController> shopCoin_;
    std::shared_ptr<eng::net::Request> check_;
};

}  // namespace game
