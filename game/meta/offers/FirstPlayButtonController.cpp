#include "game/meta/offers/FirstPlayButtonController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

void FirstPlayButtonController::start() {
    if (FirstPlayPref::isTodayRewarded()) {
        eng::destroy(gameObject());
        return;
    }
    if (eng::Text* text = CoinText.get()) text->setText(fmt::format("+{}", rewardCoin));
}

bool FirstPlayButtonController::Reward() {
    // The bonus and its day are one commit: a crash never pays it without marking the day, which
    // would pay it twice.
    eng::PreferenceStore::Transaction bonus(eng::store());
    if (!bonus.active()) return false;
    GamePref::addCoin(rewardCoin);
    FirstPlayPref::setTodayRewarded();
    if (!bonus.commit()) return false;
    CoinViewController::UpdateUIAll(0, 0.6f);
    return true;
}

}  // namespace game
