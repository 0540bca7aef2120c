#include "game/modes/level/LevelPlayingGameOverController.hpp"

#include "engine/core/GameObject.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

void LevelPlayingGameOverController::start() {
    auto& source = gameObject().add<eng::AudioSource>();
    source.volume = 1;
    audioSource_ = source;
}

void LevelPlayingGameOverController::Init(const Param&) {
    const LevelPlayingScoreManager* score = counters();
    if (!score) return;
    showCommon(*score);
    write(HeadshotText, std::to_string(score->HeadShot));
    countUp(ScoreText, score->Score, 0);
    const std::int64_t coins = 2LL * score->Score;
    // Coins the store refused were not paid: the row is hidden as for a loss without points.
    const bool paid = coins > 0 && GamePref::addCoin(coins);
    if (CoinTransform) CoinTransform->gameObject().setActive(paid);
    if (!paid) return;
    countUp(CoinText, coins, 0.25f);
    CoinViewController::UpdateUIAll(0, 0.6f);
}

}  // namespace game
