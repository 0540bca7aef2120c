/*
 * Swaps a placeholder for a copy of its template as it awakes, or fills it with that copy.
 */
#include "game/combat/fighter/TransformUpdater.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"

namespace game {

void TransformUpdater::awake() {
    const eng::GameObject* source = template_.get();
    if (!source) {
        eng::log::error(fmt::format("{}: no template to put in the placeholder's place", describe()));
        return;
    }
    eng::GameObject& placeholder = gameObject();
    eng::GameObject& copy = eng::instantiate(*source, UpdateAsChild ? &placeholder : placeholder.parent());
    copy.transform().setLocalPosition(UpdateAsChild ? eng::Vec3{} : placeholder.transform().localPosition());
    if (UpdateScale && !UpdateAsChild) copy.transform().setLocalScale(placeholder.transform().localScale());
    copy.setName(placeholder.name());
    if (UpdateAsChild) {
        // Only this component goes; the object stays as the copy's parent.
        eng::destroy(this);
        return;
    }
    // The order is read while the placeholder still holds its place among its siblings, so it must
    // be destroyed last.
    copy.setSiblingIndex(placeholder.siblingIndex());
    eng::destroy(placeholder);
}

}  // namespace game
