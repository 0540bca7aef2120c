#include "game/foundation/scenes/DontDestroyOnLoadView.hpp"

#include "engine/core/Objects.hpp"

namespace game {

void DontDestroyOnLoadView::awake() {
    // Counted per object name and among woken copies only: two different persistent objects must
    // not take each other for a duplicate, and a copy still being built is not yet one.
    int copies = 0;
    for (DontDestroyOnLoadView* v : eng::findAll<DontDestroyOnLoadView>(true))
        if (v->awoken() && !v->pendingDestroy() && v->gameObject().name() == gameObject().name()) ++copies;
    if (copies < 2)
        eng::keepAcrossLoads(gameObject());
    else
        eng::destroy(gameObject());
}

}  // namespace game
