#include "game/combat/items/GameplayItemController.hpp"

#include "engine/core/Objects.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

void destroyItemWithBurst(eng::GameObject& item, eng::GameObject* explode) {
    if (explode) {
        // Out of the pick-up, so that it outlives it where it was taken.
        explode->setParent(nullptr, true);
        explode->setActive(true);
        for (eng::ParticleSystem* p : explode->selfOrDescendants<eng::ParticleSystem>(true)) p->play();
        eng::destroy(*explode, kItemBurstSeconds);
    }
    eng::destroy(item);
}

}  // namespace game
