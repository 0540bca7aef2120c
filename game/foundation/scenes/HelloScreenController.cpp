/*
 * Prepares the game while the splash scene wakes: frame rate, music player, sound volume and
 * hidden ads. Leaving is a separate step, taken when the handler registered by the constructor is
 * called.
 */
#include "game/foundation/scenes/HelloScreenController.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Handlers.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/SoundButtonController.hpp"
#include "game/services/ads/BannerAds.hpp"

namespace game {

HelloScreenController::HelloScreenController() {
    static const bool registered = [] {
        eng::Handlers::add("StartGame", &HelloScreenController::StartGame);
        return true;
    }();
    (void)registered;
}

void HelloScreenController::awake() {
    eng::App::setTargetFrameRate(60);
    BackgroundAudioController::Init();
    // Called for its side effect: besides returning the stored switch, it applies it to the master
    // volume.
    SoundButtonController::isSoundEnable();
    BannerAds::AdsSceneVisibility(false);
}

void HelloScreenController::StartGame() { GameSceneManager::startMenu(); }

}  // namespace game
