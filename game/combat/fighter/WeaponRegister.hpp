#pragma once
// Marks a group of weapon parts: the normal group, or the one shown while a skill weapon is on. A
// body swap carries exactly these groups over.
#include "engine/core/Component.hpp"

namespace game {

class WeaponRegister : public eng::Cloneable<WeaponRegister> {
public:
    /// 0 shown normally, 1 shown while a skill weapon is on.
    int Identity = 0;
};

}  // namespace game
