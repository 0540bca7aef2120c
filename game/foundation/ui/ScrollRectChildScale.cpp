/*
 * Shows the distance value as page scale, skipping the write when the scale already matches.
 */
#include "game/foundation/ui/ScrollRectChildScale.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void ScrollRectChildScale::apply(eng::GameObject& page, float value) {
    eng::Transform& t = page.transform();
    if (t.localScale() != eng::Vec2{value, value}) t.setLocalScale({value, value});
}

}  // namespace game
