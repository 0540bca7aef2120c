#pragma once
// Marks the weapon variant of the object it sits on.
#include "engine/core/Component.hpp"

namespace game {

class WeaponIdentifier : public eng::Cloneable<WeaponIdentifier> {
public:
    /// 0 the normal weapon, 1 its power variant.
    int identifier = 0;
};

}  // namespace game
