/*
 * Writes the reward's coin amount into its text, if one is set.
 */
#include "game/meta/rewards/VideoRewardCoinContentController.hpp"

#include <string>

namespace game {

void VideoRewardCoinContentController::setValue(int amount) {
    if (coin) coin->setText(std::to_string(amount));
}

}  // namespace game
