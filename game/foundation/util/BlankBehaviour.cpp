#include "game/foundation/util/BlankBehaviour.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"

namespace game {

BlankBehaviour::BlankBehaviour() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("Destroy", &BlankBehaviour::destroyObject);
        eng::Handlers::add("DestroyOwnObject", &BlankBehaviour::DestroyOwnObject);
        return true;
    }();
    (void)registered;
}

void BlankBehaviour::destroyObject(eng::Ref<eng::GameObject> target) { eng::destroy(target.get()); }

void BlankBehaviour::DestroyOwnObject() { eng::destroy(gameObject()); }

}  // namespace game
