/*
 * Looks a scene up by name, then cleans up and loads it; a name that fails the lookup is logged
 * and leaves the running scene as it was. Most switches pass a fixed name, the level switch takes
 * its name from the chosen level, and the try-out leaves its choice in static fields that outlive
 * the load.
 */
#include "game/foundation/scenes/GameSceneManager.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"

namespace game {

void GameSceneManager::freeMemory() {
    eng::Resources::releaseUnused();
    eng::Time::setTimeScale(1);
}

void GameSceneManager::switchTo(std::string_view scene) {
    // Tested before the clean-up, so a refused switch does not release resources or unfreeze a
    // paused game.
    if (!eng::Scenes::exists(scene)) {
        eng::log::error(fmt::format("GameSceneManager: no scene named \"{}\"; staying", scene));
        return;
    }
    freeMemory();
    eng::Scenes::load(scene);
}

void GameSceneManager::startMenu() { switchTo(startScene); }
void GameSceneManager::playingScene() { switchTo(playingSceneName); }
void GameSceneManager::twoPlayer() { switchTo(twoPlayerScene); }

void GameSceneManager::trialScene(int weaponID, int armorID) {
    // Written before the load so that the new scene can read them; they stay written even if the
    // switch is refused.
    TrialSceneController::weaponID = weaponID;
    TrialSceneController::armorID = armorID;
    switchTo(trialSceneName);
}

void GameSceneManager::LevelPlaying() {
    if (!LevelPlayingSceneController::Level) {
        eng::log::error("GameSceneManager: no level chosen; staying");
        return;
    }
    switchTo(LevelPlayingSceneController::Level->SceneName);
}

void GameSceneManager::spin() { switchTo(spinScene); }
void GameSceneManager::onlinePlay() { switchTo(onlineScene); }

void GameSceneManager::resetCurrentScene() { eng::Scenes::load(eng::Scenes::activeSceneIndex()); }

}  // namespace game
