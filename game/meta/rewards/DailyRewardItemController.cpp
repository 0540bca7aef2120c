/*
 * Keeps tick and dayText in opposite states from one flag, skipping either when unset.
 */
#include "game/meta/rewards/DailyRewardItemController.hpp"

namespace game {

void DailyRewardItemController::setTick(bool on) {
    if (tick) tick->setActive(on);
    if (dayText) dayText->setActive(!on);
}

}  // namespace game
