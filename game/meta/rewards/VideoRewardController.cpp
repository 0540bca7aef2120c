#include "game/meta/rewards/VideoRewardController.hpp"

#include "engine/core/Log.hpp"

namespace game {

void VideoRewardController::potentialVideoReward() {
    eng::log::info("video pick-up taken: no video reward offer yet, nothing granted");
}

}  // namespace game
