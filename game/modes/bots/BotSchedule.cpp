/*
 * Writes the statics that all bots read, so one call changes the hit odds and pace of every bot at
 * once.
 */
#include "game/modes/bots/BotSchedule.hpp"

#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"

namespace game {

void BotSchedule::reset() {
    AutomaticStickmanController::perfectShotCountMin = 3;
    AutomaticStickmanController::perfectShotCountMax = 6;
    AutomaticStickmanController::shootDelay = 4.5f;
}

void BotSchedule::step(std::span<const BotScheduleStep> table, int kills) {
    for (const BotScheduleStep& s : table) {
        if (s.kills != kills) continue;
        // The row {30, 0, 0, 3} skips this pair and only shortens the delay to 3 seconds.
        if (s.shotMin > 0) {
            AutomaticStickmanController::perfectShotCountMin = s.shotMin;
            AutomaticStickmanController::perfectShotCountMax = s.shotMax;
        }
        if (s.delay > 0) AutomaticStickmanController::shootDelay = s.delay;
    }
}

}  // namespace game
