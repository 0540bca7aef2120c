#pragma once
// Marks a part of a character skin (a hat, a cape, an armour plate) that dressing copies onto the
// fighter at the same place.
#include "engine/core/Component.hpp"

namespace game {

class ArmorUpdateRegister : public eng::Cloneable<ArmorUpdateRegister> {};

}  // namespace game
