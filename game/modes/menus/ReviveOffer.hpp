#pragma once
// What the coin and the diamond revive offers share: a ten-second countdown in game time, a rewarded
// video that gives the full time again when it is not watched to the end, and exactly one answer per
// opening, a revive (onBuyComplete) or none (onClose).
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/CountdownController.hpp"

namespace game {

class ReviveOffer : public eng::Cloneable<ReviveOffer> {
public:
    /// Seconds the player has to choose.
    static constexpr float kChoiceSeconds = 10;

    /// Raised when a revive is granted; the match replaces it on each opening.
    eng::Event<> onBuyComplete;
    /// Raised when the offer closes without a revive; replaced the same way.
    eng::Event<> onClose;

    ReviveOffer();
    ReviveOffer(const ReviveOffer&) = default;

    /// Opens the offer with a fresh countdown.
    virtual void startUI();
    /// Handler: asks for a rewarded video; a video not watched to the end gives the full time again.
    void buyByAds();
    /// Handler: closes without a revive (also the countdown's end).
    void closeMenu();
    /// Whether every text and image under the offer takes touches, but those marked ChangeExclude.
    void raycastTarget(bool isEnable);
    /// Refreshes every coin counter of the scene.
    void updateCoinUI();
    /// Whether this opening has answered (a revive or a close).
    bool answered() const { return answered_; }
    /// The running countdown of this opening.
    CountdownController* counter() const { return counter_.get(); }

protected:
    /// Grants the revive: the offer hides once its hide animation has had `hideDelay` game seconds.
    void buyComplete();
    /// The game seconds a granted offer stays up for its hide animation.
    virtual float hideDelay() const { return 1; }

private:
    void armCountdown();

    eng::Ref<eng::Animator> anim_;
    eng::Ref<CountdownController> counter_;
    bool buyCompleted_ = false;
    // One answer per opening: two taps, or a close followed by a late video answer, must not act twice.
    bool answered_ = false;
    // Counts openings, so a video answer meant for an earlier opening is dropped.
    int opening_ = 0;
};

}  // namespace game
