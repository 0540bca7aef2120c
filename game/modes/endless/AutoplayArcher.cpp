/*
 * Plays endless matches unattended, taking at most one decision a frame. The result menu, the
 * video offer, the revive offer and the lesson card are tried in that order, and each returns
 * early, so no shot is aimed while one of them is being handled. What belongs to a single match is
 * cleared when the current controller changes, while the match count lives on. Aiming and dragging
 * are left to the shooter.
 */
#include "game/modes/endless/AutoplayArcher.hpp"

#include <cstdio>
#include <fmt/format.h>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/tutorial/SuperDamageGuideViewController.hpp"

namespace game {

void printLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

AutoplayArcher::AutoplayArcher() {
    report = printLine;
}

void AutoplayArcher::update() {
    PlayingSceneController* match = PlayingSceneController::i.get();
    if (!match) return;
    if (match_ != match) {
        match_ = match;
        matchStart_ = eng::Time::time();
        overAt_ = -1;
        shooter_.reset();
        killsSeen_ = 0;
        rivalLayer_ = eng::Layers::number("StickmanB");
    }
    if (match->atomscore != killsSeen_) {
        killsSeen_ = match->atomscore;
        shooter_.killed();
    }

    if (match->gameOverMenu && match->gameOverMenu->gameObject().activeInHierarchy()) {
        if (overAt_ < 0) matchOver();
        if (eng::Time::realtimeSinceStartup() - overAt_ >= AutoplayShooter::kRestartDelay) {
            // The largest double makes the elapsed time hugely negative, so the reset is asked for
            // once, and since it is not below 0 the match is not reported again either. The next
            // controller sets it back to -1.
            overAt_ = std::numeric_limits<double>::max();
            match->resetGame();
        }
        return;
    }
    if (AutoplayShooter::answerVideoReward()) return;
    if (SaveMeMenuController* offer = match->saveMeMenu.get();
        offer && offer->gameObject().activeInHierarchy() && !offer->answered()) {
        if (GamePref::getCoin() >= 500)
            offer->buyByCoin();
        else
            offer->closeMenu();
        return;
    }

    // The item lesson's card waits for its close button: read a moment, then pressed.
    if (auto* card = eng::findFirst<SuperDamageGuideViewController>()) {
        const double now = eng::Time::realtimeSinceStartup();
        if (cardSeenAt_ < 0) cardSeenAt_ = now;
        Popup* popup = card->gameObject().get<Popup>();
        eng::Animator* anim = popup ? popup->anim() : nullptr;
        if (popup && (!anim || anim->getBool("show")) && now - cardSeenAt_ >= AutoplayShooter::kReadSeconds)
            popup->hide();
        return;
    }
    cardSeenAt_ = -1;

    StickmanArcherCharacter* player = match->player.get();
    StickmanArcherController* archer = player ? player->archer() : nullptr;
    DragConsoleController* drag = shooter_.dragArea(match->playingStickman.get());
    if (!PlayingSceneController::playing || !archer || !archer->alive() || !drag) {
        shooter_.idle();
        return;
    }
    shooter_.update(*drag, rivalLayer_);
}

void AutoplayArcher::matchOver() {
    overAt_ = eng::Time::realtimeSinceStartup();
    PlayingSceneController& match = *PlayingSceneController::i;
    ++matches;
    // A kill scores 1 and a headshot kill 2, so the difference is the number of headshots: 7 kills
    // with 3 headshots score 10, and 10 - 7 = 3.
    report(fmt::format("match {}: score {}, kills {}, headshots {}, {:.1f} s", matches, match.score,
                       match.atomscore, match.score - match.atomscore, eng::Time::time() - matchStart_));
}

}  // namespace game
