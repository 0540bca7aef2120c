#pragma once
// Mirrors the item panel for a right-handed player, so it sits under the other thumb; the pieces in
// `items` are mirrored along with it and so read the right way round inside the mirrored panel.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class ItemPanelFlip : public eng::Cloneable<ItemPanelFlip> {
public:
    /// Transforms mirrored together with this object.
    std::vector<eng::Ref<eng::Transform>> items;

    ItemPanelFlip();
    /// Handler "rightHand": mirrored for the right hand, as built otherwise.
    void rightHand(bool rightHand);
};

}  // namespace game
