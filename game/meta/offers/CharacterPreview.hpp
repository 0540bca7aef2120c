#pragma once
// The animated preview of a character in the offers: the one the character shop rows show.
#include "engine/core/GameObject.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class CharacterPreview {
public:
    /// Places a copy of the character's preview under `where`, at anchored position (0, 0); null
    /// when the character has none.
    static eng::GameObject* place(const ShopArmorList::Armor& armor, eng::GameObject& where);
};

}  // namespace game
