#include "game/modes/endless/AutoplayArcher.hpp"

#include <cstdio>
#include <fmt/format.h>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/aim/AimSolve.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"

namespace game {

namespace {

/// The nearest living archer of the other side.
StickmanArcherController* nearestEnemy(eng::Vec2 from) {
    const int sideB = eng::Layers::number("StickmanB");
    StickmanArcherController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (StickmanArcherController* a : eng::findAll<StickmanArcherController>()) {
        if (!a->alive() || a->gameObject().layer() != sideB) continue;
        float d = (a->transform().position().xy() - from).length();
        if (d < bestDistance) bestDistance = d, best = a;
    }
    return best;
}

bool shown(const eng::Component* screen) {
    return screen && screen->gameObject().activeInHierarchy();
}

}  // namespace

AutoplayArcher::AutoplayArcher() {
    report = [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
}

void AutoplayArcher::update() {
    if (LevelPlayingSceneController* level = LevelPlayingSceneController::i.get())
        playLevel(*level);
    else if (PlayingSceneController* endless = PlayingSceneController::i.get())
        playEndless(*endless);
}

void AutoplayArcher::playEndless(PlayingSceneController& match) {
    begin(match);
    seeKills(match.atomscore);
    if (shown(match.gameOverMenu.get())) {
        eng::Ref<PlayingSceneController> m(match);
        ended(
            [this, m] {
                return fmt::format("match {}: score {}, kills {}, headshots {}, {:.1f} s", matches, m->score,
                                   m->atomscore, m->score - m->atomscore, eng::Time::time() - matchStart_);
            },
            [m] {
                if (m) m->resetGame();
            });
        return;
    }
    if (answerOffer(match.saveMeMenu.get())) return;
    shoot(match.player.get(), match.playingStickman.get(), PlayingSceneController::playing);
}

void AutoplayArcher::playLevel(LevelPlayingSceneController& match) {
    begin(match);
    const LevelPlayingScoreManager* score = match.Score.get();
    if (!score || !LevelPlayingSceneController::Level) return;
    seeKills(score->KilledStickman);
    const bool won = shown(match.GameWinUI.get());
    if (won || shown(match.GameOverUI.get())) {
        eng::Ref<LevelPlayingSceneController> m(match);
        const int level = LevelPlayingSceneController::Level->Index + 1;
        ended(
            [this, score, level, won] {
                return fmt::format("level {}: {}, score {}, kills {}, headshots {}, {:.1f} s", level,
                                   won ? "win" : "lost", score->Score, score->KilledStickman, score->HeadShot,
                                   eng::Time::time() - matchStart_);
            },
            [m, won] {
                if (!m) return;
                if (won && m->GameWinUI) m->GameWinUI->NextLevelButton();
                if (!won && m->GameOverUI) m->GameOverUI->RetryButton();
            });
        return;
    }
    if (answerOffer(match.saveMeMenu.get())) return;
    LevelPlayingScenePlayerGenerator* generator = match.PlayerGenerator.get();
    shoot(generator ? generator->player.get() : nullptr,
          generator ? generator->playingStickman.get() : nullptr, match.playing);
}

void AutoplayArcher::begin(eng::Component& match) {
    if (match_ == &match) return;
    match_ = &match;
    matchStart_ = eng::Time::time();
    overAt_ = -1;
    dragFrame_ = -1;
    shotsSinceKill_ = 0;
    killsSeen_ = 0;
}

void AutoplayArcher::seeKills(int kills) {
    if (kills == killsSeen_) return;
    killsSeen_ = kills;
    shotsSinceKill_ = 0;
}

void AutoplayArcher::ended(const std::function<std::string()>& line, const std::function<void()>& goOn) {
    if (overAt_ < 0) {
        overAt_ = eng::Time::realtimeSinceStartup();
        ++matches;
        report(line());
    }
    if (eng::Time::realtimeSinceStartup() - overAt_ >= kRestartDelay) {
        overAt_ = std::numeric_limits<double>::max();
        goOn();
    }
}

bool AutoplayArcher::answerOffer(SaveMeMenuController* offer) {
    if (!offer || !offer->gameObject().activeInHierarchy() || offer->answered()) return false;
    if (GamePref::getCoin() >= 500)
        offer->buyByCoin();
    else
        offer->closeMenu();
    return true;
}

void AutoplayArcher::shoot(StickmanArcherCharacter* player, eng::GameObject* clone, bool playing) {
    StickmanArcherController* archer = player ? player->archer() : nullptr;
    DragConsoleController* drag = dragArea(clone);
    if (!playing || !archer || !archer->alive() || !drag) {
        dragFrame_ = -1;
        return;
    }
    if (dragFrame_ >= 0) {
        // The pull grows over the drag, as a finger's does.
        float t = std::min(1.0f, static_cast<float>(++dragFrame_) / (kDragFrames - 4));
        drag->Dragging(-pull_ * t);
        if (dragFrame_ >= kDragFrames) {
            drag->stopDrag(-pull_);
            dragFrame_ = -1;
            sinceShot_ = 0;
        }
        return;
    }
    sinceShot_ += eng::Time::deltaTime();
    if (sinceShot_ >= kShotGap && archer->isShootable()) aim(*drag);
}

DragConsoleController* AutoplayArcher::dragArea(eng::GameObject* player) {
    // The player keeps its one drag area: look it up again only for another player, or when the
    // area left the active hierarchy (where a search would no longer find it).
    if (dragOwner_ != player || !drag_ || !drag_->gameObject().activeInHierarchy()) {
        dragOwner_ = player;
        drag_ = player ? player->getInChildren<DragConsoleController>() : nullptr;
    }
    return drag_.get();
}

void AutoplayArcher::aim(DragConsoleController& drag) {
    StickmanArcherController* archer = drag.archerCharacter ? drag.archerCharacter->archer() : nullptr;
    if (!archer) return;
    StickmanArcherController* enemy = nearestEnemy(archer->transform().position().xy());
    if (!enemy) return;
    // An ordinary player: the upper body, some shots at the head, and some that go well wide.
    eng::Vec2 target = enemy->transform().position().xy() + eng::Vec2{0, eng::Random::range(80.0f, 150.0f)};
    if (eng::Random::value() < kMissShare) target.x += eng::Random::range(140.0f, 260.0f) * (eng::Random::value() < 0.5f ? -1 : 1);
    // Straight shots that keep missing are blocked, most likely by a wall that stays until kills
    // send it off: then every other shot goes over it.
    bool lob = shotsSinceKill_ >= kShotsBeforeLob && shotsSinceKill_ % 2 == 0;
    auto shot = solveAim(*archer, target, drag.minForce, drag.minForce + drag.maxForce, 
                         lob ? eng::Random::range(kLobAngle, 68.0f) : 2);
    if (!shot && lob) shot = solveAim(*archer, target, drag.minForce, drag.minForce + drag.maxForce);
    if (!shot) return;
    ++shotsSinceKill_;
    float t = (shot->force - drag.minForce) / drag.maxForce;
    float length = drag.minimumDragDistance + t * (drag.maximumDragDistance - drag.minimumDragDistance);
    pull_ = eng::Vec2::fromAngle(shot->angle) * length;
    drag.startDrag({0, 0});
    dragFrame_ = 0;
}

}  // namespace game
