#pragma once
// Marks the root of an item-spawn template: a set of drop zones that a level places in its arena.
#include "engine/core/Component.hpp"

namespace game {

class ItemsSpawnController : public eng::Cloneable<ItemsSpawnController> {};

}  // namespace game
