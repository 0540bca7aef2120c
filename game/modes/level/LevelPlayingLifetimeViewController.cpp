/*
 * Writes the counter from the running match and its level row, leaving the text untouched when the
 * match, the text or the level is absent.
 */
#include "game/modes/level/LevelPlayingLifetimeViewController.hpp"

#include <fmt/format.h>

#include "game/modes/level/LevelPlayingSceneController.hpp"

namespace game {

void LevelPlayingLifetimeViewController::start() {
    UpdateView();
}

void LevelPlayingLifetimeViewController::UpdateView() {
    LevelPlayingSceneController* match = LevelPlayingSceneController::i.get();
    eng::Text* t = text.get();
    if (!match || !t || !LevelPlayingSceneController::Level) return;
    // Without a score object the counter starts at zero, as in "0/8".
    const int kills = match->Score ? match->Score->KilledStickman : 0;
    t->setText(fmt::format("{}/{}", kills, LevelPlayingSceneController::Level->NumberOfBot));
}

}  // namespace game
