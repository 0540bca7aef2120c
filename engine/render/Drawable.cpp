/*
 * Climbs from the parent, not the object itself, so a canvas is never its own container.
 */
#include "engine/render/Drawable.hpp"

#include "engine/core/GameObject.hpp"

namespace eng {

Drawable* Drawable::container() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        for (auto* d : o->getAll<Drawable>())
            if (d->drawsChildren()) return d;
    return nullptr;
}

}  // namespace eng
