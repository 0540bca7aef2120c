#include "game/meta/offers/FirstPlayButtonController.hpp"

#include "game/foundation/save/GamePref.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

void FirstPlayButtonController::Reward() {
    GamePref::addCoin(rewardCoin);
    CoinViewController::UpdateUIAll(0, 0.6f);
    FirstPlayPref::setTodayRewarded();
}

}  // namespace game
