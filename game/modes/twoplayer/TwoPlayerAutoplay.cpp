/*
 * Polls the running match and drives one shooter per side while that side's fighter is alive,
 * telling it of kills by comparing the match's counts with the last ones seen. A controller other
 * than the remembered one starts a new match and resets the per-match state. While the result
 * screen is up no shooter runs: the match is reported once, then restarted after a delay.
 */
#include "game/modes/twoplayer/TwoPlayerAutoplay.hpp"

#include <fmt/format.h>

#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "game/modes/twoplayer/TwoPlayerAutomaticRespawn.hpp"
#include "game/modes/twoplayer/TwoPlayerController.hpp"

namespace game {

TwoPlayerAutoplay::TwoPlayerAutoplay() {
    report = printLine;
}

void TwoPlayerAutoplay::update() {
    TwoPlayerController* match = eng::findFirst<TwoPlayerController>();
    if (!match) return;
    if (match_ != match) {
        match_ = match;
        matchStart_ = eng::Time::time();
        // A negative time means the result has not been seen yet.
        overAt_ = -1;
        killsSeen_ = {};
        for (AutoplayShooter& s : shooters_) s.reset();
        // The left player shoots at the right side's layer and the other way round.
        rivals_ = {eng::Layers::number("StickmanB"), eng::Layers::number("StickmanA")};
    }
    if (match->gameOverMenu()) {
        if (overAt_ < 0) matchOver(*match);
        // Measured in real time, so the wait ends even if the game clock stands still behind the
        // result.
        if (eng::Time::realtimeSinceStartup() - overAt_ >= AutoplayShooter::kRestartDelay) {
            // The largest double keeps the difference above far below zero, so resetGame is not
            // called again on the frames before the new controller appears.
            overAt_ = std::numeric_limits<double>::max();
            match->resetGame();
        }
        return;
    }
    TwoPlayerAutomaticRespawn* respawn = eng::findFirst<TwoPlayerAutomaticRespawn>();
    const int kills[2] = {match->atomScoreA(), match->atomScoreB()};
    for (int side = 0; side < 2; ++side) {
        AutoplayShooter& shooter = shooters_[static_cast<std::size_t>(side)];
        // Only a change is tested, so two kills between two updates still make one killed() call.
        if (kills[side] != killsSeen_[static_cast<std::size_t>(side)]) {
            killsSeen_[static_cast<std::size_t>(side)] = kills[side];
            shooter.killed();
        }
        // The side doubles as the childID: 0 is left, 1 is right. Between a death and the
        // re-creation this is null.
        eng::GameObject* fighter = respawn ? respawn->current(side) : nullptr;
        DragConsoleController* drag = shooter.dragArea(fighter);
        StickmanArcherCharacter* c = drag ? drag->archerCharacter.get() : nullptr;
        if (c && c->archer() && c->archer()->alive())
            shooter.update(*drag, rivals_[static_cast<std::size_t>(side)]);
        else
            shooter.idle();
    }
}

void TwoPlayerAutoplay::matchOver(const TwoPlayerController& match) {
    overAt_ = eng::Time::realtimeSinceStartup();
    ++matches;
    const char* result = match.scoreA() == match.scoreB()  ? "a draw"
                         : match.scoreA() > match.scoreB() ? "left wins"
                                                           : "right wins";
    // A headshot kill gives 2 points and another kill 1, so score minus kills is the number of
    // headshots: 7 points from 5 kills are 2 headshots.
    report(fmt::format(
        "match {}: left {} ({} kills, {} headshots), right {} ({} kills, {} headshots), {}, {:.1f} s",
        matches, match.scoreA(), match.atomScoreA(), match.scoreA() - match.atomScoreA(), match.scoreB(),
        match.atomScoreB(), match.scoreB() - match.atomScoreB(), result, eng::Time::time() - matchStart_));
}

}  // namespace game
