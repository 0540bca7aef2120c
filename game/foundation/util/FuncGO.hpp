#pragma once
// The older twin of UniGOFunc: the same delayed routines plus frame-count and condition waits.
#include <functional>
#include <vector>

#include "engine/core/Routine.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "game/foundation/util/CopyableFields.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

class FuncGO {
public:
    /// Runs the action after that many seconds of game time.
    static eng::Routine delayRoutine(std::function<void()> action, float seconds) {
        return UniGOFunc::delayRoutine(std::move(action), seconds);
    }
    /// Runs the action after that many seconds of real time.
    static eng::Routine delayRoutineRealtime(std::function<void()> action, float seconds) {
        return UniGOFunc::delayRoutineRealtime(std::move(action), seconds);
    }
    /// Runs the action `frames` frames later; 0 or less runs it inside the start call.
    static eng::Routine JumpFrame(std::function<void()> action, int frames);
    /// Runs the action in the first frame the condition holds, testing it first in the start call.
    static eng::Routine WaitRoutine(std::function<bool()> condition, std::function<void()> action);

    /// The root canvas with the highest sorting order, the last found among equals; null when none.
    static eng::Canvas* topCanvas() { return eng::Canvas::topmost(true); }
    /// Clones the named template directly under the top canvas, keeping its local layout. Returns the
    /// clone's T, or null (logged) without a canvas or template.
    template <class T>
    static T* InstantiatePopup(std::string_view resourceName) {
        eng::GameObject* clone = UniGOFunc::instantiatePopup(resourceName, false);
        return clone ? clone->get<T>() : nullptr;
    }
    /// Copies the fields and properties T lists as copyable (CopyableFields.hpp) from one existing
    /// component into another of the same type, leaving the rest of the destination as it is.
    /// Returns the destination.
    template <class T>
    static T& CopyComponent(const T& from, T& to) {
        copyCopyableFields(from, to);
        return to;
    }
    /// Appends an entry of that pointer-event kind to the object's trigger (added when missing) that
    /// runs the action.
    static void addEventTrigger(eng::Transform& transform, eng::PointerKind kind, std::function<void()> action);

    /// The transform itself, then each ancestor up to the root.
    static std::vector<eng::Transform*> getParents(eng::Transform& transform) { return UniGOFunc::getParents(transform); }
    /// The transform itself, then each ancestor, stopping after the first ancestor carrying a T.
    template <class T>
    static std::vector<eng::Transform*> getParents(eng::Transform& transform) {
        return UniGOFunc::getParents<T>(transform);
    }
};

}  // namespace game
