/*
 * Turns a rect's world-space extent into a viewport, half height and position for a second camera.
 * UpdateRect() does the whole fit; start() and update() only decide when it runs.
 */
#include "game/foundation/ui/CameraFitRectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"

namespace game {

void CameraFitRectTransform::start() {
    UpdateRect();
}

void CameraFitRectTransform::update() {
    eng::Vec3 p = transform().position(), d = p - LastPosition;
    // Compares the squared distance, so no root is needed: a move of 0.6 and 0.9 gives 1.17 and
    // refits. start() doesn't set LastPosition, so the first check measures from its initial
    // value.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= 1) return;
    UpdateRect();
    LastPosition = p;
}

void CameraFitRectTransform::UpdateRect() {
    eng::RectTransform* rect = RectTransform.get();
    eng::Camera* camera = Camera.get();
    if (!rect || !camera) return;
    eng::Rect local = rect->rect();
    eng::Vec2 size = rect->transformVector(local.size());
    float depth = rect->position().z;
    eng::CameraView main = eng::Camera::mainView();
    eng::Vec3 low = main.screenToWorld({0, 0}, depth);
    eng::Vec3 high = main.screenToWorld({float(eng::Screen::width()), float(eng::Screen::height())}, depth);
    eng::Vec2 screen = high.xy() - low.xy();
    if (screen.x == 0 || screen.y == 0) return;
    eng::Vec2 corner = rect->transformPoint(local.min());
    // Viewport values are fractions of the screen: with a screen 20 units wide, a corner at x -5
    // and a width of 10 give x 0.25 and width 0.5.
    camera->setViewport({(corner.x + screen.x / 2) / screen.x, (corner.y + screen.y / 2) / screen.y,
                         size.x / screen.x, size.y / screen.y});
    camera->setHalfHeight(size.y / 2);
    eng::Vec2 centre = rect->transformPoint(local.center());
    camera->transform().setPosition(eng::Vec3(centre, camera->transform().position().z));
}

}  // namespace game
