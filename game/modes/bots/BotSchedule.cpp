#include "game/modes/bots/BotSchedule.hpp"

#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"

namespace game {

namespace {

struct Step {
    int count;
    int shotMin, shotMax;  ///< 0: unchanged
    float delay;           ///< 0: unchanged
};
constexpr Step kSchedule[] = {{7, 2, 4, 0}, {10, 1, 4, 3.5f}, {20, 1, 3, 0}, {30, 0, 0, 3}};
constexpr int kSuperHealthCounts[] = {50, 60};

}  // namespace

void BotSchedule::step(int count) {
    for (const Step& s : kSchedule) {
        if (s.count != count) continue;
        if (s.shotMin > 0) {
            AutomaticStickmanController::perfectShotCountMin = s.shotMin;
            AutomaticStickmanController::perfectShotCountMax = s.shotMax;
        }
        if (s.delay > 0) AutomaticStickmanController::shootDelay = s.delay;
    }
}

bool BotSchedule::superHealthAt(int count) {
    for (int c : kSuperHealthCounts)
        if (c == count) return true;
    return false;
}

}  // namespace game
