/*
 * Latches a drag on the press that hits an enabled collider of this object, then places the object
 * on the pointer's world point each frame until the release.
 */
#include "game/foundation/ui/Draggable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"

namespace game {

namespace {

eng::Vec2 pointerInWorld() {
    return eng::Camera::mainView().screenToWorld(eng::Input::pointerPosition()).xy();
}

}  // namespace

void Draggable::update() {
    if (eng::Input::pointerDown()) {
        dragged_ = false;
        eng::Vec2 at = pointerInWorld();
        // The colliders are tested only in the frame of the press, so a fast pointer that leaves
        // them does not drop the object.
        for (eng::Collider2D* c : gameObject().getAll<eng::Collider2D>())
            if (c->enabled() && c->overlapPoint(at)) dragged_ = true;
    }
    if (!eng::Input::pointerHeld()) dragged_ = false;
    if (dragged_) transform().setPosition(eng::Vec3(pointerInWorld(), 0));
}

}  // namespace game
