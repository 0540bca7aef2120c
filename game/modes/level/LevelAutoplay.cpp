/*
 * Plays the level mode one frame at a time. Each update first notices a new match or a new kill,
 * then acts on the first case that applies: result screen, video reward, revive offer, a long
 * spell without kills, or shooting. Aiming is left to the AutoplayShooter, which is told of kills,
 * resets and idle frames. Game time measures the level and the gap between kills, while real time
 * measures the wait on the result screen.
 */
#include "game/modes/level/LevelAutoplay.hpp"

#include <fmt/format.h>

#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/modes/menus/PauseMenuController.hpp"

namespace game {

namespace {

bool shown(const eng::Component* c) {
    return c && c->gameObject().activeInHierarchy();
}

/// Taps the screen's button bound to `handler`, as a player would; calls the handler itself when
/// the screen has no such button.
void press(LevelResultScreen& screen, std::string_view handler) {
    for (eng::Button* b : screen.gameObject().descendants<eng::Button>()) {
        if (!b->isInteractable()) continue;
        for (const eng::BoundCall& call : b->onClick.bound())
            if (call.handler == handler && call.target.get() == &screen) {
                // Raises the button's whole event, so anything else bound to it runs too, and
                // stops at the first match so that the screen is answered once.
                b->onClick.raise();
                return;
            }
    }
    if (handler == "NextLevelButton")
        screen.NextLevelButton();
    else
        screen.RetryButton();
}

int levelNumber() {
    // Index counts from 0, so index 4 prints as level 5; 0 means that no level is set.
    return LevelPlayingSceneController::Level ? LevelPlayingSceneController::Level->Index + 1 : 0;
}

}  // namespace

LevelAutoplay::LevelAutoplay() {
    report = printLine;
}

void LevelAutoplay::update() {
    LevelPlayingSceneController* match = LevelPlayingSceneController::i.get();
    const LevelPlayingScoreManager* score = match ? match->Score.get() : nullptr;
    if (!score) return;
    // This object outlives the scene, so a different controller is the sign of a fresh level, and
    // all per-level state starts over here.
    if (match_ != match) {
        match_ = match;
        levelStart_ = lastKill_ = eng::Time::time();
        overAt_ = -1;
        killsSeen_ = 0;
        shooter_.reset();
        rivalLayer_ = eng::Layers::number("StickmanB");
    }
    if (score->KilledStickman != killsSeen_) {
        killsSeen_ = score->KilledStickman;
        lastKill_ = eng::Time::time();
        shooter_.killed();
    }

    const bool won = shown(match->GameWinUI.get());
    if (won || shown(match->GameOverUI.get())) {
        // overAt_ stays -1 until a result screen is first seen, so the level is counted and
        // reported once, however many frames the screen stays up.
        if (overAt_ < 0) levelOver(*match, won);
        if (eng::Time::realtimeSinceStartup() - overAt_ >= AutoplayShooter::kRestartDelay) {
            // With the largest double the difference stays far below the delay, so the button is
            // not pressed again; being positive, it also keeps levelOver() from running twice.
            overAt_ = std::numeric_limits<double>::max();
            if (won)
                press(*match->GameWinUI, "NextLevelButton");
            else
                press(*match->GameOverUI, "RetryButton");
        }
        return;
    }
    if (AutoplayShooter::answerVideoReward()) return;
    if (SaveMeMenuController* offer = match->saveMeMenu.get(); shown(offer) && !offer->answered()) {
        // At 500 coins the revive is bought; at 499 the offer is closed.
        if (GamePref::getCoin() >= 500)
            offer->buyByCoin();
        else
            offer->closeMenu();
        return;
    }

    const LevelPlayingScenePlayerGenerator* generator = match->PlayerGenerator.get();
    eng::GameObject* clone = generator ? generator->playingStickman.get() : nullptr;
    DragConsoleController* drag = shooter_.dragArea(clone);
    StickmanArcherCharacter* player = generator ? generator->player.get() : nullptr;
    // Before the first kill the wait runs from the level's start, as both times are set together.
    if (match->playing && eng::Time::time() - lastKill_ >= kRestartAfter) return restart(*match);
    if (match->playing && drag && player && player->archer() && player->archer()->alive())
        shooter_.update(*drag, rivalLayer_);
    else
        shooter_.idle();
}

void LevelAutoplay::restart(const LevelPlayingSceneController& match) {
    lastKill_ = std::numeric_limits<double>::max();  // once: the restart loads the level afresh
    PauseMenuController* pause = eng::findFirst<PauseMenuController>(true);
    if (!pause) return;
    ++levels;
    // update() returns early when the match has no Score, so it can be dereferenced here and in
    // levelOver().
    const LevelPlayingScoreManager& score = *match.Score;
    report(fmt::format("level {}: restarted, score {}, kills {}, headshots {}, {:.1f} s", levelNumber(),
                       score.Score, score.KilledStickman, score.HeadShot, eng::Time::time() - levelStart_));
    pause->Show();
    pause->ResetGame();
}

void LevelAutoplay::levelOver(const LevelPlayingSceneController& match, bool won) {
    // Starts the wait before the result screen's button is pressed.
    overAt_ = eng::Time::realtimeSinceStartup();
    ++levels;
    const LevelPlayingScoreManager& score = *match.Score;
    report(fmt::format("level {}: {}, score {}, kills {}, headshots {}, {:.1f} s", levelNumber(),
                       won ? "win" : "lost", score.Score, score.KilledStickman, score.HeadShot,
                       eng::Time::time() - levelStart_));
}

}  // namespace game
