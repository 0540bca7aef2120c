/*
 * Resolves the current level's item-spawn template and copies it below this anchor, doing nothing
 * when no level is set.
 */
#include "game/combat/items/LevelPlayingItemSpawnController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/items/ItemsSpawnController.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"

namespace game {

void LevelPlayingItemSpawnController::Init() {
    const auto& level = LevelPlayingSceneController::Level;
    if (!level) return;
    const eng::GameObject* spawns = level->GetItemSpawnTemplate();
    // A template without the marker component is refused like a missing one, so the match goes on
    // without drops and only the log tells.
    if (!spawns || !spawns->get<ItemsSpawnController>()) {
        eng::log::error(fmt::format("level {}: no item-spawn template \"{}\"", level->Index + 1,
                                    level->ItemSpawnResourcesName));
        return;
    }
    eng::instantiate(*spawns, &gameObject());
}

}  // namespace game
