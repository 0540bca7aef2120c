/*
 * Runs one endless match from its setup to the result menu. Kills reach addScore through the
 * spawners' dieEvent, which raises the counters and then hands the kill count to the difficulty,
 * pick-up and barrier steps. The player's death reaches onPlayerDie through the drag area, and
 * leads to a free return, one revive offer or the end. The shared flag `playing` gates scoring,
 * death and game over, so the order in which it is set matters throughout. Delayed work holds refs
 * and tests them before use, since the match may be gone by then.
 */
#include "game/modes/endless/PlayingSceneController.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Handlers.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/bots/BotSchedule.hpp"
#include "game/modes/endless/RewardSchedule.hpp"
#include "game/modes/endless/ScoreBarController.hpp"
#include "game/modes/tutorial/GamePlayGuideController.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

/// The weapon whose fighter the player gets; a stored index naming no weapon falls back to the first.
const WeaponPref::WeaponProperty& playerWeapon(int trialWeapon) {
    const auto& weapons = WeaponPref::weapons();
    if (trialWeapon >= 0 && trialWeapon < static_cast<int>(weapons.size())) return weapons[trialWeapon];
    return WeaponPref::getActiveWeaponOrFirst();
}

}  // namespace

PlayingSceneController::PlayingSceneController() {
    // The static initialiser runs once per process, so the handlers are added a single time
    // however many matches are constructed.
    static const bool registered = [] {
        eng::Handlers::add("toStartMenu", &PlayingSceneController::toStartMenu);
        eng::Handlers::add("resetGame", &PlayingSceneController::resetGame);
        eng::Handlers::add("shareButton", &PlayingSceneController::shareButton);
        eng::Handlers::add("addScore", &PlayingSceneController::addScore);
        return true;
    }();
    (void)registered;
}

void PlayingSceneController::awake() {
    i = this;
    // The trial is moved into this match and cleared globally, so the next load of the scene plays
    // the stored weapon unless a new trial has been chosen.
    if (WeaponPref::TrialWeapon >= 0) {
        TrialWeapon = WeaponPref::TrialWeapon;
        WeaponPref::TrialWeapon = -1;
    }
    // Read before gameOver stores this match's score, so the result menu receives the best score
    // as it stood when the match began.
    bestscore = GamePref::getScore();
    BotSchedule::reset();
    if (BackgroundAudioController* music = BackgroundAudioController::i()) music->EnableSound(false);
    ShopArmorList::UpdateWeaponTrial();
    BannerAds::AdsSceneVisibility(true);
}

void PlayingSceneController::start() {
    // The first barrier comes between kill 5 and kill 31.
    barriers_.begin();
    const std::string weapon = playerWeapon(TrialWeapon).resourceName;
    GlobalFunction::PushEvent((TrialWeapon >= 0 ? "Start Try Endless " : "Start Endless ") + weapon);

    scoreBar_ = eng::findFirst<ScoreBarController>();
    if (ScoreBarInterface* bar = scoreBar()) bar->initValue(score);
    playing = true;

    eng::Ref<PlayingSceneController> self(this);
    startRoutine(UniGOFunc::endFrameRoutine([self] {
        if (self) self->generatePlayer();
    }));
    if (mainAutomatic) {
        mainAutomatic->dieEvent.addListener(*this, [self](eng::Ref<StickmanArcherCharacter> c) {
            if (self) self->addScore(c);
        });
        InitializeStickman();
        TwoStickanGeneratePeriod_ = drawTwoStickmanPeriod();
        mainAutomatic->onAStickmanDie.addListener(*this, [self](eng::Ref<StickmanUpdater>) {
            if (self) self->onMainStickmanDie();
        });
        // Started last, once the listeners are attached and the two copies are made, so no death
        // goes unheard and the copies are taken from a spawner this method has not yet started.
        mainAutomatic->Spawn(true);
    }

    if (BackgroundAudioController* music = BackgroundAudioController::i()) {
        eng::Ref<BackgroundAudioController> m(music);
        startRoutine(UniGOFunc::delayRoutine(
            [m] {
                if (m) m->PlayTing();
            },
            music->TingSoundDelay));
    }
}

// The period runs on below zero, because it is looked at only when one of the main spawner's
// enemies dies; the two-enemy phase therefore begins at the first such death after it has run out.
void PlayingSceneController::update() { TwoStickanGeneratePeriod_ -= eng::Time::deltaTime(); }

float PlayingSceneController::drawTwoStickmanPeriod() const {
    const AutomaticSpawnController& main = *mainAutomatic;
    float u = eng::Random::value();
    // The curve bends an even draw, making some periods likelier than others; without one the draw
    // stays even. With a range of 20 to 40 and no curve, a draw of 0.5 gives 20 + 20 * 0.5 = 30
    // seconds.
    float c = main.TwoStickanPeriodCurve ? main.TwoStickanPeriodCurve->evaluate(u) : u;
    return main.TwoStickmanPeriodRange.x + (main.TwoStickmanPeriodRange.y - main.TwoStickmanPeriodRange.x) * c;
}

void PlayingSceneController::updateSameSize(const eng::Transform& source, eng::Transform& target) {
    auto* from = dynamic_cast<const eng::RectTransform*>(&source);
    auto* to = dynamic_cast<eng::RectTransform*>(&target);
    // Anchors and offsets are copied only when both sides are rects; any other pair takes just
    // position, angle and scale.
    if (from && to) {
        to->setAnchors(from->anchorMin(), from->anchorMax());
        to->setOffsetMin(from->offsetMin());
        to->setOffsetMax(from->offsetMax());
    }
    target.setPosition(source.position());
    target.setLocalAngle(source.localAngle());
    target.setLocalScale(source.localScale());
}

eng::GameObject* PlayingSceneController::find(std::string_view path) {
    for (eng::Canvas* canvas : eng::findAll<eng::Canvas>())
        if (eng::GameObject* found = canvas->gameObject().find(path)) return found;
    return nullptr;
}

MovableObject* PlayingSceneController::moveStickarcher(StickmanUpdater& player) {
    eng::GameObject* parent = player.gameObject().parent();
    eng::GameObject* path = parent ? parent->child("StickmanMovePoint") : nullptr;
    if (!path) {
        eng::log::warn(fmt::format("{}: no \"StickmanMovePoint\" beside it; it stands", player.describe()));
        return nullptr;
    }
    eng::Vec3 at = path->transform().position();
    // Only x is taken from the fighter, so the path keeps its own height and depth: a fighter at x
    // 300 and a path at (0, 50) put the path at (300, 50).
    path->transform().setPosition(eng::Vec3{player.transform().position().x, at.y, at.z});
    auto& mover = player.gameObject().add<MovableObject>();
    mover.speed = 120;
    mover.loopType = eng::LoopType::PingPong;
    mover.points = &path->transform();
    return &mover;
}

void PlayingSceneController::InitializeStickman() {
    eng::GameObject* holder = find("TwoAutomaticStickman");
    if (!holder || holder->childCount() < 2) {
        eng::log::error("endless match: no \"TwoAutomaticStickman\" with two markers; one enemy at a time");
        return;
    }
    // Both markers are held before any copy is added under the same holder, and they are destroyed
    // only after the copies have taken over their placement. The first child marks the side, the
    // second the centre.
    eng::Ref<eng::GameObject> sideMarker(holder->childAt(0)), centreMarker(holder->childAt(1));
    eng::Ref<PlayingSceneController> self(this);
    auto copy = [&](eng::GameObject& marker) -> AutomaticSpawnController* {
        eng::GameObject& o = eng::instantiate(mainAutomatic->gameObject(), holder);
        updateSameSize(marker.transform(), o.transform());
        auto* spawner = o.get<AutomaticSpawnController>();
        // Code listeners stay with the original: the copy scores through its own.
        if (spawner) spawner->dieEvent.addListener(*this, [self](eng::Ref<StickmanArcherCharacter> c) {
            if (self) self->addScore(c);
        });
        return spawner;
    };
    // If a copy yields no spawner its ref stays empty, and onMainStickmanDie then never leaves the
    // single-enemy play.
    AutomaticStickmanCenter = copy(*centreMarker);
    AutomaticStickmanSide = copy(*sideMarker);
    holder->setName(holder->name() + "[Updated]");
    eng::destroy(*sideMarker);
    eng::destroy(*centreMarker);
}

void PlayingSceneController::onMainStickmanDie() {
    if (TwoStickanGeneratePeriod_ > 0 || !AutomaticStickmanCenter || !AutomaticStickmanSide) return;
    // The copies' enemies would shoot during a lesson, which holds only the main spawner's: the phase
    // waits for the next death after the lessons.
    if (GamePlayGuideController::inGuide) return;
    // Drawn again as the phase begins, so the wait for the next phase already runs while this one
    // lasts.
    TwoStickanGeneratePeriod_ = drawTwoStickmanPeriod();
    mainAutomatic->Spawn(false);
    const bool centreLeads = eng::Random::range(0, 2) == 1;
    eng::Ref<AutomaticSpawnController> lead = centreLeads ? AutomaticStickmanCenter : AutomaticStickmanSide;
    eng::Ref<AutomaticSpawnController> sub = centreLeads ? AutomaticStickmanSide : AutomaticStickmanCenter;
    sub->Spawn(true);
    startRoutine(UniGOFunc::delayRoutine(
        [lead] {
            if (lead) lead->Spawn(true);
        },
        eng::Random::range(0.0f, 10.0f)));

    // Until the lead copy's first enemy stands, the sub copy keeps respawning; after it, each copy
    // stops at its enemy's next death, and 2 s after the last the single enemy comes back.
    auto closable = std::make_shared<bool>(false);
    lead->onNewStickman = {};
    lead->onNewStickman.addListener(*this, [closable](eng::Ref<StickmanUpdater>) { *closable = true; });
    eng::Ref<PlayingSceneController> self(this);
    for (const eng::Ref<AutomaticSpawnController>& copy : {lead, sub}) {
        copy->onAStickmanDie = {};
        copy->onAStickmanDie.addListener(*this, [self, copy, lead, sub, closable](eng::Ref<StickmanUpdater>) {
            if (!self || !copy) return;
            // Stopping at a death lets the enemy that is standing be fought to its end. The first
            // copy to stop finds the other still spawning and returns below; the second finds both
            // stopped and brings the main spawner back.
            if (*closable) copy->Spawn(false);
            if ((lead && lead->Spawning) || (sub && sub->Spawning)) return;
            eng::Ref<AutomaticSpawnController> main = self->mainAutomatic;
            self->startRoutine(UniGOFunc::delayRoutine(
                [main] {
                    if (main) main->Spawn(true);
                },
                2));
        });
    }
}

void PlayingSceneController::onDestroy() {
    // When a new match has already taken over `i` in its awake, the old one's destruction must not
    // switch off the new match's flag.
    if (i == this) playing = false;
}

void PlayingSceneController::generatePlayer() {
    playerAlive = true;
    playing = true;
    // A living player is kept, so a repeated call creates no second one; the flags above are set
    // even then.
    if (player && player->archer() && player->archer()->alive()) return;
    if (!playerTemplate) {
        eng::log::error("endless match: no player template");
        return;
    }
    onPrePlayerChange.raise();
    // Kept before cloning: the old character may be gone by the time the new one is ready.
    eng::Ref<eng::GameObject> previousClone = playingStickman;
    eng::GameObject& tmpl = *playerTemplate;
    eng::GameObject& clone = eng::instantiate(tmpl, tmpl.parent());
    clone.setSiblingIndex(tmpl.siblingIndex());

    auto* placeholder = clone.getInChildren<StickmanUpdater>(true);
    auto* drag = clone.getInChildren<DragConsoleController>(true);
    if (!placeholder) {
        eng::log::error("endless match: the player template holds no fighter placeholder");
        eng::destroy(clone);
        return;
    }
    // Name and listeners are put on before the clone is activated, so they are in place when the
    // placeholder builds its fighter and raises onInitialized.
    placeholder->stickmanName = playerWeapon(TrialWeapon).resourceName;
    eng::Ref<PlayingSceneController> self(this);
    if (drag) drag->onDie.addListener(*this, [self] {
        if (self) self->onPlayerDie();
    });
    placeholder->onInitialized.addListener(*this, [self, previousClone](StickmanUpdater& p) {
        if (self) self->onPlayerInitialized(p, previousClone);
    });
    clone.setActive(true);
    playingStickman = clone;
}

void PlayingSceneController::onPlayerInitialized(StickmanUpdater& placeholder,
                                                 eng::Ref<eng::GameObject> previousClone) {
    // The old clone goes only now that its successor is ready. For the match's first fighter there
    // is nothing to remove, and it gets no shield either.
    if (player.isSet()) removeReplacedPlayer(previousClone);
    player = placeholder.stickman;
    if (!firstPlayer_ && player) startRoutine(reviveShield(player));
    firstPlayer_ = false;
    onPlayerChange.raise();
}

void PlayingSceneController::removeReplacedPlayer(eng::Ref<eng::GameObject> previousClone) {
    if (previousClone) eng::destroy(*previousClone);
    const int sideA = eng::Layers::number("StickmanA");
    // Dead fighters on the player's layer are removed wherever they hang in the scene. The alive
    // test spares the new player, who is on the same side.
    for (StickmanArcherController* archer : eng::findAll<StickmanArcherController>())
        if (!archer->alive() && archer->gameObject().layer() == sideA) eng::destroy(archer->gameObject());
}

eng::Routine PlayingSceneController::reviveShield(eng::Ref<StickmanArcherCharacter> character) {
    // The shield is given at once and then three more times, at least 0.1 s apart, so its five
    // seconds count from about 0.3 s after the revive. The character is tested after each wait
    // because it may vanish in between.
    for (int n = 0; n < 4; ++n) {
        if (n > 0) {
            co_await eng::wait::seconds(0.1f);
            co_await eng::wait::endOfFrame();
        }
        if (!character) co_return;
        // Forced: a fresh five seconds replaces any bubble still up.
        character->addShield(true, true, 5);
    }
}

void PlayingSceneController::addScore(eng::Ref<StickmanArcherCharacter> archer) {
    if (!playing) return;
    // A missing character still counts as a kill, worth 1 point.
    const int points = archer && archer->lastHitHeadshot ? 2 : 1;
    atomscore += 1;
    score += points;
    if (ScoreBarInterface* bar = scoreBar()) bar->addScore(points, {0, 0});
    onScoreChange.raise();
    // These three steps read atomscore and so must follow its increase. It rises by exactly 1 per
    // call, which is why steps tied to an exact kill count are not jumped over, even when a
    // headshot adds 2 to the score.
    difficulty();
    rewardPickUp();
    UpdateBarrier();
}

void PlayingSceneController::rewardPickUp() {
    if (rewardScorePoints_.empty()) rewardScorePoints_ = RewardSchedule::draw();
    if (!RewardSchedule::holds(rewardScorePoints_, atomscore)) return;
    const int stocks[] = {ItemPref::getHealthItem(), ItemPref::getShieldItem(),
                          ItemPref::getSuperDamageItem(), ItemPref::getFreezeItem()};
    // An item comes only when at least two of the four stocks are below 5: stocks of 5, 7, 4 and 0
    // qualify, while 5, 7, 9 and 0 do not.
    if (std::count_if(std::begin(stocks), std::end(stocks), [](int n) { return n < 5; }) < 2) return;
    if (ItemSpawnController* spawner = videoRewardSpawner.get()) spawner->genNewItem();
}

void PlayingSceneController::UpdateBarrier() {
    barriers_.update(atomscore, BarrierVertical, BarrierRotate);
}
void PlayingSceneController::ShowBarrier() {
    barriers_.show(BarrierVertical, BarrierRotate);
}
void PlayingSceneController::HideBarrier() {
    barriers_.hide();
}

void PlayingSceneController::difficulty() {
    for (AutomaticSpawnController* spawner : eng::findAll<AutomaticSpawnController>()) spawner->Difficulity = atomscore;
    BotSchedule::step(kMatchSchedule, atomscore);
    for (int k : kSuperHealthCounts)
        if (k == atomscore) AutomaticSpawnController::superHealthNext();
}

void PlayingSceneController::onPlayerDie() {
    playerAlive = false;
    if (!playing) return;
    if (GamePlayGuideController::inGuide) {
        // A lesson costs no revive: the player simply comes back.
        eng::Ref<PlayingSceneController> self(this);
        startRoutine(UniGOFunc::delayRoutine(
            [self] {
                if (self) self->generatePlayer();
            },
            kGuideRespawnDelay));
        return;
    }
    // The first death outside a lesson gets the revive offer; any later one ends the match after
    // the same delay.
    if (SaveMeCount_ != 0) {
        gameOver(kDeathDelay);
        return;
    }
    // Kills made while the offer is pending are not scored, because addScore returns when this is
    // false.
    playing = false;
    eng::Ref<PlayingSceneController> self(this);
    startRoutine(UniGOFunc::delayRoutine(
        [self] {
            if (self) self->openSaveMeMenu();
        },
        kDeathDelay));
    SaveMeCount_ += 1;
}

void PlayingSceneController::openSaveMeMenu() {
    if (!saveMeMenu) {
        eng::log::error("endless match: no revive offer; the match ends");
        // gameOver ignores a match that is not being played, and onPlayerDie has already cleared
        // the flag, so it is set again first.
        playing = true;
        gameOver(0);
        return;
    }
    startSaveMeMenu_ = true;
    SaveMeMenuController& menu = *saveMeMenu;
    menu.onBuyComplete = {};
    menu.onClose = {};
    eng::Ref<PlayingSceneController> self(this);
    menu.onBuyComplete.addListener(*this, [self] {
        if (!self) return;
        // Cleared so that a close event following the purchase does not end the revived match.
        self->startSaveMeMenu_ = false;
        playing = true;
        self->generatePlayer();
    });
    menu.onClose.addListener(*this, [self] {
        if (!self || !self->startSaveMeMenu_) return;
        playing = true;
        self->gameOver(0);
    });
    menu.gameObject().setActive(true);
    menu.startUI();
}

void PlayingSceneController::gameOver(float delay) {
    if (!playing) return;
    playing = false;
    // Saved before the delay, so leaving the scene while waiting for the menu does not lose the
    // score.
    GamePref::updateScore(score);
    if (delay <= 0) {
        showGameOverMenu();
        return;
    }
    eng::Ref<PlayingSceneController> self(this);
    startRoutine(UniGOFunc::delayRoutine(
        [self] {
            if (self) self->showGameOverMenu();
        },
        delay));
}

void PlayingSceneController::showGameOverMenu() {
    if (TrialWeapon < 0) {
        fillGameOverMenu();
        GlobalFunction::PushEvent(fmt::format("Finish Endless {}", score));
        return;
    }
    GlobalFunction::PushEvent(fmt::format("Finish Try Endless {}", score));
    eng::Ref<PlayingSceneController> self(this);
    YesNoPopup::ShowPopup("LOVE THIS WEAPON?", "BUY TO PLAY MORE!", {"BUY", "LATER"}, [self](int answer) {
        if (!self) return;
        // The result menu is filled whichever answer is given; answer 0, the BUY button, then
        // opens the weapon shop as well.
        self->fillGameOverMenu();
        if (answer == 0 && self->PauseMenu) self->PauseMenu->ShopWeapon();
    });
}

void PlayingSceneController::fillGameOverMenu() {
    GlobalFunction::TimelyShowInterstitialAds();
    if (gameOverMenu) gameOverMenu->setValue(score, bestscore);
}

void PlayingSceneController::toStartMenu() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::startMenu();
}

void PlayingSceneController::resetGame() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::resetCurrentScene();
}

void PlayingSceneController::shareButton() { GlobalFunction::onePlayerShareScore(); }

}  // namespace game
