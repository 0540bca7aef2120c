#pragma once
// Marks the shop's group of chest rows.
#include "engine/core/Component.hpp"

namespace game {

class ShopChestController : public eng::Cloneable<ShopChestController> {};

}  // namespace game
