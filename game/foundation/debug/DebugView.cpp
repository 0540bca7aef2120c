/*
 * Keeps a text that was assigned beforehand and otherwise takes the one on its own object.
 */
#include "game/foundation/debug/DebugView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

void DebugView::awake() {
    if (!GamePref::isTest) {
        eng::destroy(this);
        return;
    }
    if (!text) text = gameObject().get<eng::Text>();
}

}  // namespace game
