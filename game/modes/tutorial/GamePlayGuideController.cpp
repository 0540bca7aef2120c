/*
 * Plays the match lessons one after another in a routine that polls a shared flag every 0.1 s.
 * startLesson hooks a lesson's completion event to store its preference and set that flag, then
 * makes the lesson the one active sibling. Stored lessons are passed over, so a player who left
 * after aiming resumes at the bomb. Switching this object off at the end clears inGuide through
 * onDisable.
 */
#include "game/modes/tutorial/GamePlayGuideController.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/tutorial/GuidePref.hpp"
#include "game/modes/tutorial/StartMenuGuideController.hpp"

namespace game {

namespace {

// The lengths must match as well as the letters, since std::equal is given both ends. The casts
// are needed because std::tolower is undefined for negative char values.
bool isEndlessScene(const std::string& name) {
    constexpr std::string_view endless = GameSceneManager::playingSceneName;
    return std::equal(name.begin(), name.end(), endless.begin(), endless.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

void GamePlayGuideController::onEnable() {
    inGuide = true;
}

void GamePlayGuideController::onDisable() {
    inGuide = false;
}

void GamePlayGuideController::start() {
    startRoutine(sequence());
}

bool GamePlayGuideController::prepareAiming() {
    eng::PreferenceStore::Transaction prepare(eng::store());
    // The chain stops at the first refusal, so commit is reached only after both settings were
    // accepted.
    return prepare.active() && WeaponPref::weapons()[0].setActive() && GamePref::setLeftHand(true) &&
           prepare.commit();
}

eng::Routine GamePlayGuideController::sequence() {
    // onEnable has already set this, so it is taken back until the match is known to be an
    // ordinary one.
    inGuide = false;
    // The match creates its player at the end of its first frame; the lessons bind to it.
    co_await eng::wait::seconds(0.01f);
    co_await eng::wait::endOfFrame();
    co_await eng::wait::seconds(0.01f);
    co_await eng::wait::endOfFrame();
    PlayingSceneController* match = PlayingSceneController::i.get();
    // A weapon being tried keeps its match: the lessons wait for an ordinary one.
    if (match && match->TrialWeapon >= 0) {
        gameObject().setActive(false);
        co_return;
    }
    inGuide = true;
    bool ran = false;
    // Shared with the listener, which stays on the lesson and may outlive this routine.
    auto done = std::make_shared<bool>(false);
    bool* finished = done.get();

    if (!GuidePref::isAimingGuided.getValue()) {
        if (WeaponPref::GetNextUseWeapon() != 0 || !isEndlessScene(eng::Scenes::activeSceneName())) {
            // The lesson is made for the first weapon held in the left hand: the match starts over
            // with them, and its own lessons take over.
            if (prepareAiming()) {
                // The aiming flag is still unset, so the restarted match's sequence comes to this
                // test again, now with the first weapon active.
                GameSceneManager::playingScene();
                co_return;
            }
            eng::log::error("lessons: could not switch to the first weapon; the aiming lesson is skipped");
        } else {
            ran = true;
            *done = false;
            startAimingGuide([done] { *done = true; });
            while (!*finished) co_await eng::wait::seconds(0.1f);
            co_await eng::wait::seconds(kAfterAiming);
        }
    }
    if (!GuidePref::isBoomGuided.getValue()) {
        ran = true;
        *done = false;
        startBoomGuide([done] { *done = true; });
        while (!*finished) co_await eng::wait::seconds(0.1f);
        // A player the bomb killed comes back 2.5 s after the blast.
        match = PlayingSceneController::i.get();
        // Without a living player the 3 s wait outlasts that return by half a second, so the item
        // lesson can bind to the new fighter. A missing match waits as long.
        co_await eng::wait::seconds(match && match->playerAlive ? kAfterBoomAlive : kAfterBoomDead);
    }
    if (!GuidePref::isItemGuided.getValue()) {
        ran = true;
        *done = false;
        if (ItemPanelButton* panel = itemPanelButton.get()) panel->showPanel();
        startSuperDamageGuide([done] { *done = true; });
        while (!*finished) co_await eng::wait::seconds(0.1f);
    }

    if (ran) {
        co_await eng::wait::seconds(kBeforeCongratulation);
        if (eng::GameObject* view = congratulationView.get()) view->setActive(true);
        eng::log::info("Done guide");
    }
    // The last lesson goes first, so the enemies and the drop zones come back with the sequence.
    if (GuideLessonController* last = shown_.get()) last->gameObject().setActive(false);
    gameObject().setActive(false);
}

void GamePlayGuideController::startAimingGuide(std::function<void()> onComplete) {
    startLesson(aimGuide.get(), GuidePref::isAimingGuided, std::move(onComplete));
}

void GamePlayGuideController::startBoomGuide(std::function<void()> onComplete) {
    startLesson(boomGuide.get(), GuidePref::isBoomGuided, std::move(onComplete));
}

void GamePlayGuideController::startSuperDamageGuide(std::function<void()> onComplete) {
    startLesson(superDamageGuide.get(), GuidePref::isItemGuided, std::move(onComplete));
}

// The listener captures the flag by reference and uses it when the lesson ends, so the flag must
// live as long as the listener; the callers here pass static members of GuidePref.
void GamePlayGuideController::startLesson(GuideLessonController* lesson, const GameBooleanPreference& flag,
                                          std::function<void()> onComplete) {
    if (!lesson) {
        eng::log::error("lessons: a lesson is missing from the scene; it counts as done");
        // The flag is left unset, so the lesson is tried again in a later match.
        if (onComplete) onComplete();
        return;
    }
    lesson->onGuideCompleted.removeAllListeners();
    lesson->onGuideCompleted.addListener(*this, [&flag, onComplete = std::move(onComplete)] {
        flag.setValue(true);
        if (onComplete) onComplete();
    });
    shown_ = lesson;
    // The previous lesson goes off before this one comes on, so its onDisable gives the arena back
    // before the new onEnable holds it. The other order would undo the hold just taken.
    StartMenuGuideController::SingleActive(lesson->transform());
}

}  // namespace game
