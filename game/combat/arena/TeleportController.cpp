/*
 * Empties the list on start, then adds a TeleStation to each direct child and records it.
 */
#include "game/combat/arena/TeleportController.hpp"

#include "engine/core/GameObject.hpp"
#include "game/combat/arena/TeleStation.hpp"

namespace game {

void TeleportController::start() {
    stations.clear();
    for (const auto& child : gameObject().children()) stations.emplace_back(&child->add<TeleStation>());
}

}  // namespace game
