/*
 * Plays try-outs unattended by polling the current TrialSceneController from update(). A new
 * controller resets the bookkeeping; after that an open end screen is reported and restarted, and
 * otherwise the shooter aims through the drag area. overAt_ holds the stage of the ending:
 * negative while playing, then the real time of the end, then the largest double once a restart
 * was asked for.
 */
#include "game/modes/tryout/TrialAutoplay.hpp"

#include <fmt/format.h>

#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"

namespace game {

TrialAutoplay::TrialAutoplay() {
    report = printLine;
}

void TrialAutoplay::update() {
    TrialSceneController* trial = TrialSceneController::instance.get();
    if (!trial) return;
    if (trial_ != trial) {
        trial_ = trial;
        matchStart_ = eng::Time::time();
        overAt_ = -1;
        killsSeen_ = 0;
        shooter_.reset();
    }
    // Only a change is looked for: going from 3 to 5 kills between two updates gives one killed()
    // call.
    if (trial->atomscore != killsSeen_) {
        killsSeen_ = trial->atomscore;
        shooter_.killed();
    }
    if (auto* end = trial->characterGameOverMenu.get(); end && end->gameObject().activeInHierarchy()) {
        if (overAt_ < 0) matchOver(*trial);
        if (eng::Time::realtimeSinceStartup() - overAt_ >= AutoplayShooter::kRestartDelay) {
            // Any clock value minus the largest double is far below the delay, so resetGame() is
            // not called again until a new controller sets overAt_ back to -1.
            overAt_ = std::numeric_limits<double>::max();
            trial->resetGame();
        }
        return;
    }
    if (AutoplayShooter::answerVideoReward()) return;
    eng::GameObject* clone = trial->playingStickman.get();
    DragConsoleController* drag = shooter_.dragArea(clone);
    StickmanArcherCharacter* player = trial->player.get();
    if (TrialSceneController::playing && drag && player && player->archer() && player->archer()->alive())
        shooter_.update(*drag, eng::Layers::number("StickmanB"));
    else
        shooter_.idle();
}

void TrialAutoplay::matchOver(const TrialSceneController& trial) {
    overAt_ = eng::Time::realtimeSinceStartup();
    ++matches;
    // A headshot kill gives 2 points and 1 kill, so the difference counts headshots: score 13 with
    // 10 kills means 3.
    report(fmt::format("match {}: score {}, kills {}, headshots {}, {:.1f} s", matches, trial.score,
                       trial.atomscore, trial.score - trial.atomscore, eng::Time::time() - matchStart_));
}

}  // namespace game
