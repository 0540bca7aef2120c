/*
 * Runs the try-out scene from its start to the end screen. start() defers generatePlayer() to the
 * end of the frame; that clones the player template, and the clone's placeholder reports back
 * through onInitialized, where the fighter is stored and dressed. Enemy deaths enter through
 * addScore(), which raises the counters and lets difficulty() act on the new kill count; the
 * player's death enters through onPlayerDie() and leads to gameOver(). The static playing flag
 * joins these paths: while it is clear, kills do not score.
 */
#include "game/modes/tryout/TrialSceneController.hpp"

#include <fmt/format.h>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanArmorUpdate.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/bots/BotSchedule.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/endless/ScoreBarController.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

/// The bots' schedule at a kill count reached exactly: steeper than the endless match's.
constexpr BotScheduleStep kSchedule[] = {
    {4, 2, 4, 0}, {10, 1, 3, 3.5f}, {15, 1, 2, 0}, {20, 1, 1, 0}, {30, 0, 0, 3}};
// These counts are compared with == in difficulty(). That works because addScore() raises
// atomscore by exactly one before each call, so no step is jumped over.
constexpr int kBarrierKills = 7;
constexpr int kWalkKills = 12;
constexpr int kTwoSpawnerKills = 20;
/// Kill counts at which the next spawner's enemies come with more health.
constexpr int kSuperHealthKills[] = {50, 60};
/// Game seconds the replaced spawner's object (and the corpse on it) stays.
constexpr float kOldSpawnerLifetime = 10;

/// `index` when it lies in [0, count), else 0 with a log naming what it was for.
int checkedIndex(int index, std::size_t count, const char* what) {
    // With 3 entries, 2 is kept while 3 and -1 become 0. An empty list gives 0 as well, so callers
    // that index with the result need at least one entry.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
    eng::log::error(fmt::format("try-out: {} index {} names none; the first is used", what, index));
    return 0;
}

StickmanUpdater* placeholderIn(eng::GameObject* o) {
    // Inactive children are searched too, because the player template and a fresh clone of it are
    // inactive.
    return o ? o->getInChildren<StickmanUpdater>(true) : nullptr;
}

/// Writes the number into the "Value" text of the row named `row` anywhere below `root`.
void writeRow(eng::GameObject& root, std::string_view row, int value) {
    // The search ends at the first object of that name, even if it has no "Value" text, so a
    // second row with the same name is not written.
    for (eng::GameObject* o : root.allDescendants()) {
        if (o->name() != row) continue;
        eng::GameObject* v = o->child("Value");
        if (eng::Text* text = v ? v->get<eng::Text>() : nullptr) text->setText(fmt::format("{}", value));
        return;
    }
}

}  // namespace

TrialSceneController::TrialSceneController() {
    static const bool registered = [] {
        eng::Handlers::add("addScore", &TrialSceneController::addScore);
        eng::Handlers::add("rotateBarrier", &TrialSceneController::rotateBarrier);
        eng::Handlers::add("unRotateBarrier", &TrialSceneController::unRotateBarrier);
        eng::Handlers::add("toStartMenu", &TrialSceneController::toStartMenu);
        eng::Handlers::add("resetGame", &TrialSceneController::resetGame);
        eng::Handlers::add("shareButton", &TrialSceneController::shareButton);
        eng::Handlers::add("backButton", &TrialSceneController::backButton);
        return true;
    }();
    (void)registered;
}

int TrialSceneController::trialWeapon() {
    return checkedIndex(weaponID, WeaponPref::weapons().size(), "weapon");
}
int TrialSceneController::trialArmor() {
    return checkedIndex(armorID, ShopArmorList::armors().size(), "character");
}

void TrialSceneController::awake() {
    instance = this;
    // Read before gameOver() can store a new best, so it keeps the value from before this try-out.
    bestscore = GamePref::getScore();
    BotSchedule::reset();
    BannerAds::AdsSceneVisibility(true);
}

void TrialSceneController::start() {
    scoreBar_ = eng::findFirst<ScoreBarController>();
    if (ScoreBarInterface* bar = scoreBar()) bar->initValue(0);
    playing = true;
    // The two timers share a period and lie 60 s apart: turning starts at 60, 180 and 300 s and
    // stops at 120, 240 and 360 s, so the panel turns for a minute and rests for a minute.
    invokeRepeating("rotateBarrier", 60, 120);
    invokeRepeating("unRotateBarrier", 120, 120);
    eng::Ref<TrialSceneController> self(this);
    startRoutine(UniGOFunc::endFrameRoutine([self] {
        if (self) self->generatePlayer();
    }));
}

void TrialSceneController::onDestroy() {
    // After a scene change a newer controller may already be the instance; the late destruction of
    // the old one must not clear the flag the new one has set.
    if (instance == this) playing = false;
}

void TrialSceneController::generatePlayer() {
    playerAlive = true;
    playing = true;
    // With a living player the call only refreshes the two flags and makes no second clone.
    if (player && player->archer() && player->archer()->alive()) return;
    if (!playerTemplate) {
        eng::log::error("try-out: no player template");
        return;
    }
    // Kept before cloning: the old character may be gone by the time the new one is ready.
    eng::Ref<eng::GameObject> previousClone = playingStickman;
    eng::GameObject& tmpl = *playerTemplate;
    eng::GameObject& clone = eng::instantiate(tmpl, tmpl.parent());
    clone.setSiblingIndex(tmpl.siblingIndex());
    StickmanUpdater* placeholder = placeholderIn(&clone);
    if (!placeholder) {
        eng::log::error("try-out: the player template holds no fighter placeholder");
        return;
    }
    // The clone is still inactive here. The fighter's name and both listeners have to be in place
    // before setActive(true), or the placeholder could initialize without them and
    // onPlayerInitialized() would miss its call.
    placeholder->stickmanName = WeaponPref::weapons()[static_cast<std::size_t>(trialWeapon())].resourceName;
    eng::Ref<TrialSceneController> self(this);
    if (auto* drag = clone.getInChildren<DragConsoleController>(true))
        drag->onDie.addListener(*this, [self] {
            if (self) self->onPlayerDie();
        });
    placeholder->onInitialized.addListener(*this, [self, previousClone](StickmanUpdater& p) {
        if (self) self->onPlayerInitialized(p, previousClone);
    });
    clone.setActive(true);
    playingStickman = clone;
}

void TrialSceneController::onPlayerInitialized(StickmanUpdater& placeholder,
                                               eng::Ref<eng::GameObject> previousClone) {
    if (player.isSet()) PlayingSceneController::removeReplacedPlayer(previousClone);
    player = placeholder.stickman;
    // Only a replacement player gets the shield: firstPlayer_ is still true on the first pass and
    // is cleared right after this test.
    if (!firstPlayer_ && player) startRoutine(PlayingSceneController::reviveShield(player));
    firstPlayer_ = false;

    StickmanArcherCharacter* fighter = player.get();
    const ShopArmorList::Armor& tried = ShopArmorList::armors()[static_cast<std::size_t>(trialArmor())];
    eng::GameObject* skin = tried.getTemplate();
    const auto* look = skin ? skin->get<StickmanArcherCharacter>() : nullptr;
    // Leaving here keeps whatever the placeholder put on. The test has to come before the clearing
    // below, or a missing skin would leave the player undressed.
    if (!fighter || !look) {
        eng::log::warn(fmt::format("try-out: character \"{}\" has no skin to dress the player in", tried.ID));
        return;
    }
    // The placeholder dressed it in the selected character already: that skin goes first.
    StickmanArmorUpdate::ClearStickmanArmor(*fighter);
    StickmanArmorUpdate::UpdateStickmanArmor(*look, *fighter);
}

void TrialSceneController::addScore(eng::Ref<StickmanArcherCharacter> archer) {
    // Kills after gameOver() has cleared the flag are ignored, so the score on the end screen
    // equals the one handed to the save.
    if (!playing) return;
    // An archer that is already gone cannot be asked about its last hit and counts as a plain
    // kill.
    const int points = archer && archer->lastHitHeadshot ? 2 : 1;
    // Kills, not points, drive the ramp: after 5 kills with 2 headshots score is 7 but atomscore
    // is 5, and the barrier panel stays hidden.
    atomscore += 1;
    score += points;
    if (ScoreBarInterface* bar = scoreBar()) bar->addScore(points, {0, 0});
    difficulty();
}

void TrialSceneController::difficulty() {
    BotSchedule::step(kSchedule, atomscore);
    if (atomscore == kBarrierKills && barrierPanel) barrierPanel->setActive(true);
    if (atomscore == kWalkKills) {
        // The template walks too, as a later player would.
        for (StickmanUpdater* p : {placeholderIn(playingStickman.get()), placeholderIn(playerTemplate.get())})
            if (p) PlayingSceneController::moveStickarcher(*p);
    }
    if (atomscore == kTwoSpawnerKills && !usedTwoStickman_) twoStickman();
    for (int k : kSuperHealthKills)
        if (k == atomscore) AutomaticSpawnController::superHealthNext();
}

AutomaticSpawnController* TrialSceneController::cloneSpawner(const AutomaticSpawnController& spawner) {
    const eng::GameObject& source = spawner.gameObject();
    eng::GameObject& copy = eng::GameObject::create(source.name(), source.parent(), true);
    // Asleep until complete: the copy finds its template among its children when it wakes.
    copy.setActive(false);
    // Takes the first two children in their order; later ones stay out, and a source with fewer
    // gives a copy with just as few.
    for (int i = 0; i < 2 && i < source.childCount(); ++i) eng::instantiate(*source.childAt(i), &copy);
    auto& component = static_cast<AutomaticSpawnController&>(copy.addCopy(spawner));
    copy.setActive(true);
    return &component;
}

void TrialSceneController::twoStickman() {
    // Set before the checks, so a scene lacking the spawner or markers logs its error once and
    // keeps its single spawner.
    usedTwoStickman_ = true;
    eng::GameObject* holder = PlayingSceneController::find("TwoAutomaticStickman");
    AutomaticSpawnController* old = eng::findFirst<AutomaticSpawnController>();
    if (!holder || holder->childCount() < 2 || !old) {
        eng::log::error(
            "try-out: no spawner, or no \"TwoAutomaticStickman\" with two markers; one enemy at a time");
        return;
    }
    eng::Ref<eng::GameObject> sideMarker(holder->childAt(0)), centreMarker(holder->childAt(1));
    AutomaticSpawnController* first = cloneSpawner(*old);
    first->gameObject().setParent(holder, true);
    // Cloned from the first copy before that one is switched on, so no spawned enemy is duplicated
    // with it.
    eng::GameObject& secondObject = eng::instantiate(first->gameObject(), holder);
    // The first copy takes the centre marker's place and the second the side marker's. The markers
    // are read here, so they can be destroyed only afterwards.
    PlayingSceneController::updateSameSize(centreMarker->transform(), first->transform());
    PlayingSceneController::updateSameSize(sideMarker->transform(), secondObject.transform());
    holder->setName(holder->name() + "[Updated]");

    // The object is fetched while the component still exists. The component then goes without a
    // delay, so the old spawner adds no enemies during the 10 s its object stays.
    eng::GameObject& oldObject = old->gameObject();
    eng::destroy(old);
    eng::destroy(oldObject, kOldSpawnerLifetime);
    eng::destroy(*sideMarker);
    eng::destroy(*centreMarker);
    // The copies start off; left so, no enemy would ever come again.
    eng::Ref<AutomaticSpawnController> second(secondObject.get<AutomaticSpawnController>());
    first->Spawn(true);
    if (second) second->Spawn(true);
}

void TrialSceneController::onPlayerDie() {
    playerAlive = false;
    // The body falls where the walk left it.
    if (eng::GameObject* clone = playingStickman.get()) MovableObject::stopWalking(*clone);
    // If the try-out has already ended, a death does not store the score or schedule the end
    // screen a second time.
    if (playing) gameOver(kDeathDelay);
}

void TrialSceneController::gameOver(float delay) {
    playing = false;
    // Stored before the end screen is filled, so its "Best" row reads the updated value: a stored
    // 40 and a score of 45 show 45.
    GamePref::updateScore(score);
    // A zero or negative delay opens the screen within this call, without a routine.
    if (delay <= 0) return showCharacterGameOverMenu();
    // The scene may be left during the delay; the reference then reads as none and no screen is
    // opened.
    eng::Ref<TrialSceneController> self(this);
    startRoutine(UniGOFunc::delayRoutine(
        [self] {
            if (self) self->showCharacterGameOverMenu();
        },
        delay));
}

// Both rows are written before show(), so the screen opens with its final numbers. A missing row
// is passed over silently, while a missing screen is logged and leaves the try-out without one.
void TrialSceneController::showCharacterGameOverMenu() {
    TrialCharacterGameCompleteController* menu = characterGameOverMenu.get();
    if (!menu) {
        eng::log::error("try-out: no end screen");
        return;
    }
    writeRow(menu->gameObject(), "Score", score);
    writeRow(menu->gameObject(), "Best", GamePref::getScore());
    menu->show();
}

// The timer runs from the scene's start whether or not the panel is shown, so this can come before
// kill 7. Without a panel or an animator it does nothing.
void TrialSceneController::rotateBarrier() {
    if (eng::Animator* anim = barrierPanel ? barrierPanel->get<eng::Animator>() : nullptr)
        anim->setBool("Rotate", true);
}

void TrialSceneController::unRotateBarrier() {
    if (eng::Animator* anim = barrierPanel ? barrierPanel->get<eng::Animator>() : nullptr)
        anim->setBool("Rotate", false);
}

void TrialSceneController::toStartMenu() {
    GameSceneManager::startMenu();
}
void TrialSceneController::resetGame() {
    GameSceneManager::resetCurrentScene();
}
void TrialSceneController::shareButton() {
    GlobalFunction::onePlayerShareScore();
}

void TrialSceneController::backButton() {
    // The flag is static and so outlasts this controller; it is set before the scene change for
    // the start screen to find.
    if (armorID > 0) StartSceneController::showShopArmor = true;
    GameSceneManager::startMenu();
}

}  // namespace game
