/*
 * Delivers events in list order to the components that have the handler, holding the object and
 * receivers through Ref handles that are tested again before use, since a handler may destroy
 * them.
 */
#include "engine/anim/ClipEvents.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"

namespace eng {

void fireClipEvents(GameObject& object, const std::vector<ClipEvent>& events) {
    if (events.empty()) return;
    Ref<GameObject> owner(object);
    for (const ClipEvent& e : events) {
        if (!owner) return;
        // Collected before any call, so a handler that adds or removes components cannot disturb
        // the walk over components().
        std::vector<Ref<Component>> receivers;
        for (auto& c : owner->components())
            if (Handlers::has(*c, e.handler)) receivers.emplace_back(c.get());
        if (receivers.empty()) {
            log::error(fmt::format("Clip event \"{}\" has no receiver on {}", e.handler, owner->path()));
            continue;
        }
        std::vector<std::any> args;
        if (e.argument.has_value()) args.push_back(e.argument);
        for (const Ref<Component>& r : receivers)
            if (Component* c = r.get()) Handlers::call(*c, e.handler, args);
    }
}

}  // namespace eng
