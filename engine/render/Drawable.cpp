/*
 * Supplies the default layer test for cameras and the climb to the drawable that draws this one.
 */
#include "engine/render/Drawable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace eng {

bool Drawable::drawnBy(const Camera* camera, bool) const {
    return !camera || camera->seesLayer(gameObject().layer());
}

Drawable* Drawable::container() const {
    // Starts at the parent, so a canvas never finds itself or another on its own object.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        for (auto* d : o->getAll<Drawable>())
            if (d->drawsChildren()) return d;
    return nullptr;
}

}  // namespace eng
