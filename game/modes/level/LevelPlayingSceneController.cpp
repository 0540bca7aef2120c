/*
 * Runs one campaign level from wake-up to result screen. Enemy deaths relayed by the wave director
 * go through one kill step; the last ordinary one brings the boss, whose death wins the level.
 * Outside the guide, a player's first death leads to a revive offer and the next one to defeat.
 * The playing flag is the gate: the first ending clears it and later ones return at once, so a
 * path that must end the match after a death sets it again beforehand. Delayed steps hold a Ref to
 * the controller and test it, since the scene may be gone when they fire.
 */
#include "game/modes/level/LevelPlayingSceneController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/endless/ScoreBarController.hpp"
#include "game/modes/endless/ScoreBarInterface.hpp"
#include "game/modes/tutorial/GamePlayGuideController.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

LevelPlayingSceneController::LevelPlayingSceneController() {
    // The static initialiser runs on the first construction only, so the handler names are
    // registered once however many controllers are built.
    static const bool registered = [] {
        eng::Handlers::add("toStartMenu", &LevelPlayingSceneController::toStartMenu);
        eng::Handlers::add("resetGame", &LevelPlayingSceneController::resetGame);
        eng::Handlers::add("shareButton", &LevelPlayingSceneController::shareButton);
        eng::Handlers::add("BossDieCameraSlowmo", &LevelPlayingSceneController::BossDieCameraSlowmo);
        return true;
    }();
    (void)registered;
}

void LevelPlayingSceneController::awake() {
    i = this;
    if (!Level) Level = LevelList::at(0);
    // A finished match leaves the time scale at 0; without this reset the game-time delays of the
    // next one would not elapse.
    eng::Time::setTimeScale(1);
    if (BackgroundAudioController* music = BackgroundAudioController::i()) music->EnableSound(false);
    // Index counts from zero, so row 0 reads "Level 1".
    if (eng::Text* name = LevelName.get()) name->setText(fmt::format("Level {}", Level->Index + 1));

    eng::Ref<LevelPlayingSceneController> self(this);
    if (LevelPlayingScenePlayerGenerator* generator = PlayerGenerator.get())
        generator->onPlayerDie.addListener(*this, [self](eng::Ref<StickmanArcherCharacter>) {
            if (self) self->onPlayerDie();
        });
    if (LevelPlayingSceneBotGenerator* director = BotGenerator.get()) {
        // Handed over in awake because the director passes the health scale on to its spawners at
        // its own start.
        director->HealthScale = Level->HealthScale;
        director->MaximumStickman = Level->NumberOfBot;
        director->OnAStickmanDie.addListener(*this, [self](eng::Ref<StickmanUpdater> enemy) {
            if (self) self->onEnemyDie(enemy);
        });
        if (Level->StickmanScoreRange) {
            eng::Ref<LevelPlayingSceneBotGenerator> d(*director);
            // Applied on the event because the two spawner copies do not exist yet, and each
            // spawner is tested because a copy may be missing. The row is captured by value, so a
            // later change of the static Level does not reach this match. A row without a score
            // range leaves the scene's own movement and two-enemy settings in force.
            director->OnInitializedStickman.addListener(*this, [d, row = *Level] {
                if (!d) return;
                d->isTwoStickman = row.isTwoStickman;
                for (const eng::Ref<AutomaticSpawnController>& s :
                     {d->mainAutomatic, d->AutomaticStickmanCenter, d->AutomaticStickmanSide})
                    if (s) {
                        s->isMove = row.isMove;
                        s->StickmanScoreRange = *row.StickmanScoreRange;
                    }
            });
        }
    } else {
        eng::log::error("level match: no wave director; no enemy comes");
    }
    if (LevelPlayingItemSpawnController* spawns = ItemSpawn.get()) spawns->Init();
    BannerAds::AdsSceneVisibility(true);
}

void LevelPlayingSceneController::start() {
    GlobalFunction::PushEvent(fmt::format("Start Level {}", Level->Index + 1));
    const WeaponPref::WeaponProperty* weapon = WeaponPref::getCurrentActiveWeapon();
    GlobalFunction::PushEvent(fmt::format("Start Level {}", weapon ? weapon->resourceName : "none"));
    scoreBar_ = eng::findFirst<ScoreBarController>();
    // The bar is held as a plain component and cast to its interface at each use; with no bar in
    // the scene the cast gives null and the match runs without one.
    if (auto* bar = dynamic_cast<ScoreBarInterface*>(scoreBar_.get()))
        bar->initValue(Score ? Score->Score : 0);
    // Before this point onPlayerDie, gameOver and gameWin all return without effect.
    playing = true;
    if (BackgroundAudioController* music = BackgroundAudioController::i()) {
        eng::Ref<BackgroundAudioController> m(music);
        startRoutine(UniGOFunc::delayRoutine(
            [m] {
                if (m) m->PlayTing();
            },
            music->TingSoundDelay));
    }
}

// Shared by ordinary and boss deaths. A headshot is worth 2 points and another kill 1, so ten
// kills with three headshots score 13. A null archer counts as no headshot. Without a score
// manager nothing is counted and the answer is false.
bool LevelPlayingSceneController::countKill(StickmanArcherCharacter* archer) {
    LevelPlayingScoreManager* score = Score.get();
    if (!score) return false;
    const bool headshot = archer && archer->lastHitHeadshot;
    const int points = headshot ? 2 : 1;
    score->KilledStickman += 1;
    score->Score += points;
    if (auto* bar = dynamic_cast<ScoreBarInterface*>(scoreBar_.get())) bar->addScore(points, {0, 0});
    if (headshot) score->HeadShot += 1;
    onScoreChange.raise();
    // All three spawners receive the same total, so the copies are as hard as the main one when a
    // two-enemy phase begins.
    if (LevelPlayingSceneBotGenerator* director = BotGenerator.get())
        for (const eng::Ref<AutomaticSpawnController>& s :
             {director->mainAutomatic, director->AutomaticStickmanCenter, director->AutomaticStickmanSide})
            if (s) s->Difficulity = score->KilledStickman;
    if (LevelPlayingLifetimeViewController* counter = LifeTimeUI.get()) counter->UpdateView();
    // Equality rather than "at least": with 10 enemies the tenth kill answers true, while the
    // boss's own, the eleventh, answers false, so the boss is not called again.
    return score->KilledStickman == Level->NumberOfBot;
}

void LevelPlayingSceneController::addScore(eng::Ref<StickmanArcherCharacter> archer) {
    countKill(archer.get());
}

void LevelPlayingSceneController::onEnemyDie(eng::Ref<StickmanUpdater> enemy) {
    StickmanUpdater* p = enemy.get();
    // Kills made after the player fell (an arrow still in flight) count all the same.
    if (!countKill(p ? p->stickman.get() : nullptr)) return;
    eng::Ref<LevelPlayingSceneController> self(this);
    startRoutine(UniGOFunc::delayRoutine(
        [self] {
            if (self) self->BossSpawn();
        },
        kBossDelay));
}

// Draws a random point and redraws while the footprint there would overlap a living fighter. That
// makes at most 1 + 10 draws; the last is taken as it comes, so a crowded arena cannot hold the
// boss up.
eng::Vec2 LevelPlayingSceneController::bossSpot() const {
    const LevelPlayingSceneBotGenerator* director = BotGenerator.get();
    const AutomaticSpawnController* main = director ? director->mainAutomatic.get() : nullptr;
    const eng::RectTransform* area = main ? main->gameObject().rectTransform() : nullptr;
    const eng::RectTransform* footprint = BossPositionRange.get();
    // Without an area or a footprint the boss stays where its placeholder already is.
    if (!area || !footprint) return BossUpdater ? BossUpdater->transform().position().xy() : eng::Vec2{};
    std::vector<eng::Transform*> spawners;
    for (AutomaticSpawnController* s : eng::findAll<AutomaticSpawnController>())
        spawners.push_back(&s->transform());
    const std::vector<eng::RectTransform*> living = AutomaticSpawnController::allStickman(spawners);
    eng::Vec2 spot = AutomaticSpawnController::getRandomPosition(*area, *footprint);
    for (int n = 0; n < kSpotRetries && AutomaticSpawnController::isOverlap(spot, *footprint, living); ++n)
        spot = AutomaticSpawnController::getRandomPosition(*area, *footprint);
    return spot;
}

void LevelPlayingSceneController::BossSpawn() {
    if (LevelPlayingLifetimeViewController* counter = LifeTimeUI.get())
        counter->gameObject().setActive(false);
    StickmanUpdater* boss = BossUpdater.get();
    if (!boss) {
        eng::log::error("level match: no boss placeholder; the level cannot be won");
        return;
    }
    const eng::Vec2 spot = bossSpot();
    eng::GameObject& o = boss->gameObject();
    auto* marker = o.get<ArrowTimelyDestroy>();
    if (!marker) marker = &o.add<ArrowTimelyDestroy>();
    marker->DestroyTime = kBossArrowLifetime;
    if (const eng::RectTransform* footprint = BossPositionRange.get()) {
        eng::Transform* parent = o.transform().parent();
        const eng::Vec2 centre = footprint->rect().center();
        // Shifts the boss so that the footprint's centre, not its origin, lands on the spot. With
        // no parent, a centre of (0, 50) and a spot of (100, 200) give the position (100, 150).
        // Under a parent the centre is first converted by the parent's transform.
        o.transform().setPosition(spot - (parent ? parent->transformVector(centre) : centre));
    }
    // Name, health scale and death listener are set while the placeholder is still inactive, so
    // they are in place when it is activated 0.3 seconds after the banner.
    boss->stickmanName = Level->BossResourcesName;
    boss->healthScale = Level->BossHealthScale;
    eng::Ref<LevelPlayingSceneController> self(this);
    boss->onDie.addListener(*this, [self] {
        if (self) self->onBossDie();
    });
    if (BossSpawnAlertController* alert = BossSpawnAlert.get()) alert->Show();
    eng::Ref<StickmanUpdater> placeholder(*boss);
    startRoutine(UniGOFunc::delayRoutine(
        [placeholder] {
            if (placeholder) placeholder->gameObject().setActive(true);
        },
        kBossActivation));
}

void LevelPlayingSceneController::onBossDie() {
    // Set before gameWin, which does nothing while the player is down; the revive path reads this
    // flag to award the win later.
    BossDie_ = true;
    StickmanUpdater* boss = BossUpdater.get();
    countKill(boss ? boss->stickman.get() : nullptr);
    gameWin(kResultDelay);
}

void LevelPlayingSceneController::BossDieCameraSlowmo() {
    // A ramp still running is replaced, so two never write the time scale together.
    if (ramp_) eng::destroy(ramp_.get());
    // The ramp starts at scale 0, where a tween on game time would never advance, hence
    // ignoreTimeScale. The clamp keeps a curve that dips below zero from producing a negative
    // scale.
    ramp_ = &TweenAction::addTweenAction(
                 gameObject(), [](float value) { eng::Time::setTimeScale(std::max(0.0f, value)); }, {0, 1},
                 CongratulationTimeDuration, CongratulationTimeScale)
                 .ignoreTimeScale(true);
}

void LevelPlayingSceneController::onPlayerDie() {
    if (!playing) return;
    // In the guide a death costs nothing: playing stays true, the revive offer is not used up and
    // the player simply comes back.
    if (GamePlayGuideController::inGuide) {
        eng::Ref<LevelPlayingScenePlayerGenerator> generator = PlayerGenerator;
        startRoutine(UniGOFunc::delayRoutine(
            [generator] {
                if (generator) generator->generatePlayer();
            },
            PlayingSceneController::kGuideRespawnDelay));
        return;
    }
    if (SaveMeCount_ > 0) {
        gameOver(kResultDelay);
        return;
    }
    // Cleared now rather than when the offer opens, so a boss falling during the 1.5 seconds
    // between cannot start the win sequence with the player down.
    playing = false;
    startRoutine(showSaveMeMenu(kReviveDelay));
    SaveMeCount_ += 1;
}

eng::Routine LevelPlayingSceneController::showSaveMeMenu(float time) {
    co_await eng::wait::seconds(time);
    openSaveMeMenu();
}

void LevelPlayingSceneController::openSaveMeMenu() {
    SaveMeMenuController* menu = saveMeMenu.get();
    if (!menu) {
        eng::log::error("level match: no revive offer; the level is lost");
        // The death cleared this flag, and gameOver would return at once without it.
        playing = true;
        gameOver(0);
        return;
    }
    startSaveMeMenu_ = true;
    menu->gameObject().setActive(true);
    menu->startUI();
    // Earlier listeners are dropped, so a purchase or a close runs just the handlers added below.
    menu->onBuyComplete = {};
    menu->onClose = {};
    eng::Ref<LevelPlayingSceneController> self(this);
    menu->onBuyComplete.addListener(*this, [self] {
        if (!self) return;
        self->playing = true;
        // Lowered so that a close following the purchase is not taken for a refusal.
        self->startSaveMeMenu_ = false;
        if (LevelPlayingScenePlayerGenerator* generator = self->PlayerGenerator.get())
            generator->generatePlayer();
        // Covers a boss killed while the player was down. If an arrow in flight fells it one
        // second after the death, gameWin is ignored then; once the revive is bought, the win
        // follows here without delay.
        if (self->BossDie_) self->gameWin(0);
    });
    menu->onClose.addListener(*this, [self] {
        if (!self || !self->startSaveMeMenu_) return;
        self->playing = true;
        self->gameOver(0);
    });
}

void LevelPlayingSceneController::stopTime() {
    // A boss ramp still running would go on writing the time scale under the result screen.
    if (ramp_) eng::destroy(ramp_.get());
    ramp_ = nullptr;
    eng::Time::setTimeScale(0);
}

void LevelPlayingSceneController::gameOver(float delay) {
    if (!playing) return;
    // Cleared here, not in the delayed step, so no second ending can begin during the wait.
    playing = false;
    eng::Ref<LevelPlayingSceneController> self(this);
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [self] {
            if (!self) return;
            GlobalFunction::TimelyShowInterstitialAds();
            self->stopTime();
            if (LevelPlayingGameOverController* screen = self->GameOverUI.get()) {
                screen->Init({});
                screen->gameObject().setActive(true);
            }
        },
        delay));
}

void LevelPlayingSceneController::gameWin(float Delay) {
    if (!playing) return;
    playing = false;
    eng::Ref<LevelPlayingSceneController> self(this);
    // These waits use real time because the boss ramp slows game time from a standstill. With the
    // default values the banner comes at 0.5 seconds, the ramp ends at 1.2 and the win screen
    // stops time at 1.5.
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [self] {
            if (self && self->GameWinCongratulation)
                self->GameWinCongratulation->gameObject().setActive(true);
        },
        kBannerDelay));
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [self] {
            if (!self) return;
            GlobalFunction::TimelyShowInterstitialAds();
            self->stopTime();
            if (LevelPlayingGameWinController* screen = self->GameWinUI.get()) {
                screen->Init({});
                screen->gameObject().setActive(true);
            }
        },
        Delay));
}

eng::Routine LevelPlayingSceneController::delayRoutine(std::function<void()> action, float delay) {
    return UniGOFunc::delayRoutine(std::move(action), delay);
}

void LevelPlayingSceneController::toStartMenu() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::startMenu();
}

// Level is static, so the reloaded scene plays the same row, and its awake brings the time scale
// back to 1.
void LevelPlayingSceneController::resetGame() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::resetCurrentScene();
}

void LevelPlayingSceneController::shareButton() {
    GlobalFunction::onePlayerShareScore();
}

}  // namespace game
