/*
 * Clones a character's animated preview under a given parent and puts it at anchored position (0,
 * 0); without a template nothing is created and the result is null.
 */
#include "game/meta/offers/CharacterPreview.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"

namespace game {

eng::GameObject* CharacterPreview::place(const ShopArmorList::Armor& armor, eng::GameObject& where) {
    eng::GameObject* source = armor.getAnimationImage();
    if (!source) return nullptr;
    eng::GameObject& preview = eng::instantiate(*source, &where);
    if (eng::RectTransform* rt = preview.rectTransform()) rt->setAnchoredPosition({0, 0});
    return &preview;
}

}  // namespace game
