/*
 * Finds its set on waking: the TeleportController on the direct parent, or null without a parent.
 */
#include "game/combat/arena/TeleStation.hpp"

#include "engine/core/GameObject.hpp"
#include "game/combat/arena/TeleportController.hpp"

namespace game {

void TeleStation::awake() {
    eng::GameObject* parent = gameObject().parent();
    teleport = parent ? parent->get<TeleportController>() : nullptr;
}

}  // namespace game
