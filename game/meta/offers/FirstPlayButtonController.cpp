#include "game/meta/offers/FirstPlayButtonController.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

bool FirstPlayButtonController::Reward() {
    // The bonus and its day are one commit: a crash never pays it without marking the day, which
    // would pay it twice.
    eng::PreferenceStore::Batch bonus(eng::store());
    if (!(GamePref::addCoin(rewardCoin) && FirstPlayPref::setTodayRewarded())) bonus.cancel();
    if (!bonus.commit()) return false;
    CoinViewController::UpdateUIAll(0, 0.6f);
    return true;
}

}  // namespace game
