#pragma once
// The game-over menu: score, best score and the match's coins (twice the score, credited at once),
// a rewarded video that pays them once more, and the daily first-play bonus.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class GameOverMenuController : public eng::Cloneable<GameOverMenuController> {
public:
    /// The title block.
    eng::Ref<eng::RectTransform> TitleTransform;
    /// The values block: "Score/Value", "Best/Value" and the first text under "Coin".
    eng::Ref<eng::RectTransform> ParamTranform;
    /// The double-coins button block.
    eng::Ref<eng::RectTransform> X2Tranform;
    /// The buttons block.
    eng::Ref<eng::RectTransform> ButtonsTransform;

    GameOverMenuController();

    /// Fills and shows the menu for a match's score and the best score stored before it; credits
    /// the match's coins and, once a day, the first-play bonus.
    void setValue(int score, int best);
    /// Handler: a rewarded video watched to the end credits the match's coins once more.
    void DuplicateCoin();
    /// Handler: shares the score.
    void ShareButton();
    /// Hides the double-coins block once it is used, closing the gap.
    void UpdateDuplicateCoinUI();
    /// The match's coins still open to doubling.
    int rewardedCoin() const { return rewardedCoin_; }

    void awake() override;

private:
    void showCoins(int coins);

    eng::Ref<eng::AudioSource> audioSource_;
    int rewardedCoin_ = 0;
    float FirstPlayCoin_ = 0;
};

}  // namespace game
