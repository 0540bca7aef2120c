/*
 * Forwards scene switches to GameSceneManager, so the scene check, clean-up and logging all happen
 * there.
 */
#include "game/foundation/scenes/SceneManager.hpp"

#include "game/foundation/scenes/GameSceneManager.hpp"

namespace game {

void SceneManager::freeMemory() { GameSceneManager::freeMemory(); }
void SceneManager::startMenu() { GameSceneManager::startMenu(); }
void SceneManager::playingScene() { GameSceneManager::playingScene(); }
void SceneManager::twoPlayer() { GameSceneManager::twoPlayer(); }
void SceneManager::trialScene(int weaponID, int armorID) { GameSceneManager::trialScene(weaponID, armorID); }
// Uses the private switchTo, open to this class as a friend, and so skips the test for a chosen
// level: the scene loads even when Level is null.
void SceneManager::LevelPlaying() { GameSceneManager::switchTo("LevelPlaying"); }
void SceneManager::spin() { GameSceneManager::spin(); }
void SceneManager::onlinePlay() { GameSceneManager::onlinePlay(); }
void SceneManager::resetCurrentScene() { GameSceneManager::resetCurrentScene(); }

}  // namespace game
