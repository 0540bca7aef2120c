/*
 * Keeps a count rather than a flag, so covers may overlap: with two open it is -2, and closing one
 * leaves the camera off.
 */
#include "game/meta/offers/OnlineButtonCameraController.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void OnlineButtonCameraController::Show(bool show) {
    count += show ? 1 : -1;
    apply();
}

void OnlineButtonCameraController::awake() {
    camera = gameObject().getInChildren<eng::Camera>(true);
    apply();
}

void OnlineButtonCameraController::apply() {
    if (eng::Camera* c = camera.get()) c->gameObject().setActive(count == 0);
}

}  // namespace game
