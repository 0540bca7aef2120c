#pragma once
// Visits a canvas's subtree in drawing order with the canvas-group and mask state of each object.
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"

namespace eng {

/// What the groups and masks above an object say about it.
struct CanvasWalkState {
    float alpha = 1;                           ///< product of the groups' alphas
    bool interactable = true;                  ///< no group above is non-interactable
    bool blocksRaycasts = true;                ///< no group above lets rays through
    std::vector<const RectTransform*> masks;   ///< enabled masks above, outermost first
};

class CanvasWalk {
public:
    /// The state at an object from the groups and masks on it and above it.
    static CanvasWalkState stateAt(const GameObject& object);

    /// Calls enter(object, state) pre-order over the active objects of the canvas's subtree, skipping
    /// nested canvases that draw on their own, and leave(object) after each object's subtree.
    template <class Enter, class Leave>
    static void visit(Canvas& canvas, Enter&& enter, Leave&& leave) {
        CanvasWalkState state = stateAt(canvas.gameObject());
        visitObject(canvas.gameObject(), state, true, enter, leave);
    }

private:
    static void apply(const GameObject& object, CanvasWalkState& state);
    template <class Enter, class Leave>
    static void visitObject(GameObject& object, const CanvasWalkState& state, bool isRoot, Enter& enter, Leave& leave) {
        if (!object.activeInHierarchy()) return;
        if (!isRoot)
            if (auto* c = object.get<Canvas>(); c && c->enabled() && c->isSortedItem()) return;
        CanvasWalkState here = state;
        if (!isRoot) apply(object, here);
        enter(object, here);
        for (auto& child : object.children()) visitObject(*child, here, false, enter, leave);
        leave(object);
    }
};

}  // namespace eng
