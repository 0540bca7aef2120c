#pragma once
// The arena's pick-ups (the four stock items, the heal and the video pick-up), the item-spawn
// templates the levels load, and the ice of a frozen fighter.
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "game/combat/items/ItemSpawnController.hpp"

namespace content {

/// Pick-up template names (ours; drop zones list them).
inline constexpr const char* kShieldItem = "Shield Item";
inline constexpr const char* kHealthItem = "Health Item";
inline constexpr const char* kFreezeItem = "Freeze Item";
inline constexpr const char* kSuperArrowItem = "Super Arrow Item";
inline constexpr const char* kHealItem = "Heal Item";
inline constexpr const char* kVideoItem = "Video Item";
/// The item-spawn templates the level table names.
inline constexpr const char* kItemSpawn = "Item Spawn";
inline constexpr const char* kItemSpawn6 = "Item Spawn 6";
inline constexpr const char* kItemSpawn10 = "Item Spawn 10";

/// The four stock pick-ups.
inline const std::vector<const char*> kStockItems{kShieldItem, kHealthItem, kFreezeItem, kSuperArrowItem};

/// How much higher a second zone of an arena drops, so that its pick-ups never cover the first's.
inline constexpr float kUpperZoneLift = 85;

/// A drop zone under `parent` in the mid-air between the fighters, `lift` units higher than the
/// usual: its first drop comes after a pause drawn from `range` (game seconds), then one more after
/// each further such pause.
game::ItemSpawnController& dropZone(eng::GameObject& parent, const char* name,
                                    const std::vector<const char*>& items, eng::Vec2 range, float lift = 0);
/// Registers the pick-ups, the item-spawn templates, the freeze effect and their pictures.
void registerItemTemplates();

}  // namespace content
