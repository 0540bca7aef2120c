/*
 * Builds views from a camera's position, half height and the current screen size. Each call
 * searches for the main camera and reads the screen afresh, so moves and resizes show at once.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Screen.hpp"

namespace eng {

CameraView Camera::view() const {
    return {transform().position().xy(), halfHeight_, float(Screen::width()), float(Screen::height())};
}

Camera* Camera::main() {
    for (Camera* c : detail::liveOf<Camera>())
        if (c->enabled() && !c->pendingDestroy()) return c;
    return nullptr;
}

CameraView Camera::mainView() {
    if (Camera* c = main()) return c->view();
    return {{}, 360, float(Screen::width()), float(Screen::height())};
}

}  // namespace eng
