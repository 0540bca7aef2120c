/*
 * Turns a camera into a plain view of the current screen and picks the cameras that take part in a
 * frame. The main camera is the first to pass the same test, enabled and not pending destruction,
 * that admits cameras to the drawing order.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Screen.hpp"

namespace eng {

void Camera::setViewport(Rect r) {
    float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    // The far edges are clamped no lower than the near ones, so the size never goes negative: x
    // 0.8 with width 0.5 ends at 1, leaving width 0.2.
    float x1 = std::clamp(r.x + r.width, x0, 1.0f), y1 = std::clamp(r.y + r.height, y0, 1.0f);
    viewport_ = {x0, y0, x1 - x0, y1 - y0};
}

CameraView Camera::view() const {
    return {transform().position().xy(), halfHeight_, float(Screen::width()), float(Screen::height()),
            viewport_};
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

std::vector<Camera*> Camera::drawingOrder() {
    std::vector<Camera*> out;
    for (Camera* c : detail::liveOf<Camera>())
        if (c->enabled() && !c->pendingDestroy()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

}  // namespace eng
