/*
 * Folds groups and masks into one running state, object by object, from the root down to the
 * object asked about.
 */
#include "engine/ui/CanvasWalk.hpp"

namespace eng {

void CanvasWalk::apply(const GameObject& object, CanvasWalkState& state) {
    for (auto* g : object.getAll<CanvasGroup>()) {
        if (!g->enabled()) continue;
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
    }
    if (auto* m = object.get<RectMask>(); m && m->enabled() && object.rectTransform())
        state.masks.push_back(object.rectTransform());
}

// Parent links run upwards, so the chain is collected first and applied in reverse; that keeps the
// masks outermost first.
CanvasWalkState CanvasWalk::stateAt(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    CanvasWalkState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) apply(**it, state);
    return state;
}

}  // namespace eng
