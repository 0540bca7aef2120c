#pragma once
// Scene-tree lookups and the builders of delayed routines that the game uses everywhere.
//
//   startRoutine(UniGOFunc::delayRoutine([target = eng::Ref(obj)] { if (target) ... }, 1.5f));
//
// Actions are copied into the routine; capture handles, never `this` of another object.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace game {

class UniGOFunc {
public:
    /// Runs the action after that many seconds of game time (stands still at time scale 0).
    static eng::Routine delayRoutine(std::function<void()> action, float seconds);
    /// Runs the action after that many seconds of real time.
    static eng::Routine delayRoutineRealtime(std::function<void()> action, float seconds);
    /// Runs the action at the end of the current frame, after all updates and drawing.
    static eng::Routine endFrameRoutine(std::function<void()> action);

    /// The transform of the nearest proper ancestor carrying a T; the transform itself when none does.
    template <class T>
    static eng::Transform& getParent(eng::Transform& transform) {
        T* found = transform.gameObject().inAncestors<T>();
        return found ? found->transform() : transform;
    }
    /// The transform itself, then each ancestor up to the root.
    static std::vector<eng::Transform*> getParents(eng::Transform& transform);
    /// The transform itself, then each ancestor, stopping after the first ancestor carrying a T.
    template <class T>
    static std::vector<eng::Transform*> getParents(eng::Transform& transform) {
        std::vector<eng::Transform*> out{&transform};
        for (eng::Transform* t = transform.parent(); t; t = t->parent()) {
            out.push_back(t);
            if (t->gameObject().get<T>()) break;
        }
        return out;
    }
    /// Every object below, breadth first (children in sibling order, then theirs), inactive included.
    static std::vector<eng::GameObject*> getAllChildren(const eng::GameObject& object) { return object.allDescendants(); }

    /// The colliders on each object itself (not its children), object by object; only enabled ones
    /// when `enabledOnly`.
    static std::vector<eng::Collider2D*> getAllCollider2D(std::span<eng::GameObject* const> objects, bool enabledOnly);
    /// The contact's relative velocity read as the impact: the other body's velocity minus the own
    /// one, which is the sign our physics already reports (no correction factor needed).
    static eng::Vec2 collisionVelocity(const eng::Collision2D& contact) { return contact.relativeVelocity; }

    /// Adds a copy of the component (its fields verbatim, its lifecycle fresh) to the destination.
    template <class T>
    static T& CopyComponent(const T& source, eng::GameObject& destination) {
        return static_cast<T&>(destination.addCopy(source));
    }
};

}  // namespace game
