/*
 * Dresses one stage button from its level's row and, on a press, loads that level after a delay.
 * awake() reads LevelID once, so the row has to be chosen before activation. Presses on all stages
 * go through the static StartSceneController::ButtonClickable, which the first accepted press
 * turns off.
 */
#include "game/modes/level/SelectStageButtonController.hpp"

#include <string>

#include "engine/core/Handlers.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"

namespace game {

SelectStageButtonController::SelectStageButtonController() {
    static const bool registered = [] {
        eng::Handlers::add("ButtonClicked", &SelectStageButtonController::ButtonClicked);
        return true;
    }();
    (void)registered;
}

bool SelectStageButtonController::playable() const {
    // Test builds open every level; a release build never does (the switch is compiled out).
    return GamePref::isTest || LevelList::at(LevelID).Score.getValue() != LevelList::kLocked;
}

void SelectStageButtonController::awake() {
    const LevelList::Level& row = LevelList::at(LevelID);
    // Rows count from 0 and players from 1, so the row with Index 6 reads "7".
    for (const eng::Ref<eng::Text>& t : LevelNameTexts)
        if (t) t->setText(std::to_string(row.Index + 1));
    const GameMedal::LevelMedal medal = row.getMedal(row.Score.getValue());
    for (const eng::Ref<eng::Image>& image : MedalImages) {
        if (!image) continue;
        // Without a medal the image is hidden, not left with the sprite the scene gave it.
        if (medal == GameMedal::LevelMedal::None)
            image->gameObject().setActive(false);
        else
            image->setSprite(GameMedal::GetMedalImage(medal));
    }
    const bool open = playable();
    if (ActiveTransform) ActiveTransform->setActive(open);
    if (LockTransform) LockTransform->setActive(!open);
}

void SelectStageButtonController::ButtonClicked() {
    // The lock is tested again here, so a press does not rely on the look chosen in awake().
    if (!StartSceneController::ButtonClickable || !playable()) return;
    StartSceneController::ButtonClickable = false;
    if (ClickAnimation) ClickAnimation->gameObject().setActive(true);
    // The delayed call captures the plain id, so it needs nothing from this button when it runs.
    const int id = LevelID;
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [id] {
            const LevelList::Level& row = LevelList::at(id);
            // Both statics are set before the scene load, since the level scene is started without
            // arguments.
            RandomBackgroundController::renewBackground = true;
            LevelPlayingSceneController::Level = row;
            LevelList::NextPlayingLevel(row.Index);
            GameSceneManager::LevelPlaying();
        },
        kLoadDelay));
}

}  // namespace game
