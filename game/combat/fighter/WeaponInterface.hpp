#pragma once
// Marks an object as part of a weapon. It carries no data and does nothing.
#include "engine/core/Component.hpp"

namespace game {

class WeaponInterface : public eng::Cloneable<WeaponInterface> {};

}  // namespace game
