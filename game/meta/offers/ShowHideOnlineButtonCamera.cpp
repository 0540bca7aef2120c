/*
 * Each enable takes one from the camera's count and each disable returns it, so the two calls must
 * stay paired.
 */
#include "game/meta/offers/ShowHideOnlineButtonCamera.hpp"

#include "game/meta/offers/OnlineButtonCameraController.hpp"

namespace game {

void ShowHideOnlineButtonCamera::onEnable() {
    OnlineButtonCameraController::Show(false);
}

void ShowHideOnlineButtonCamera::onDisable() {
    OnlineButtonCameraController::Show(true);
}

}  // namespace game
