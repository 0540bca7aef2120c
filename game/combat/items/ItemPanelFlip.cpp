#include "game/combat/items/ItemPanelFlip.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"

namespace game {

namespace {

void mirror(eng::Transform& t, float sign) {
    eng::Vec2 s = t.localScale();
    t.setLocalScale({sign * std::abs(s.x), s.y});
}

}  // namespace

ItemPanelFlip::ItemPanelFlip() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("rightHand", &ItemPanelFlip::rightHand);
        return true;
    }();
    (void)registered;
}

void ItemPanelFlip::rightHand(bool rightHand) {
    const float sign = rightHand ? -1.0f : 1.0f;
    for (const eng::Ref<eng::Transform>& item : items)
        if (eng::Transform* t = item.get()) mirror(*t, sign);
    mirror(transform(), sign);
}

}  // namespace game
