#include "game/foundation/util/Destroyer.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"

namespace game {

Destroyer::Destroyer() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("destroy", &Destroyer::destroy);
        return true;
    }();
    (void)registered;
}

void Destroyer::destroy() { eng::destroy(gameObject()); }

}  // namespace game
