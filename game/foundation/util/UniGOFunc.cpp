/*
 * Builds coroutines that wait and then call an action, and gathers transforms and colliders into
 * lists.
 */
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

// The action is taken by value so that the coroutine frame owns it across the wait; a reference
// could dangle by then.
eng::Routine UniGOFunc::delayRoutine(std::function<void()> action, float seconds) {
    co_await eng::wait::seconds(seconds);
    action();
}

eng::Routine UniGOFunc::delayRoutineRealtime(std::function<void()> action, float seconds) {
    co_await eng::wait::realSeconds(seconds);
    action();
}

eng::Routine UniGOFunc::endFrameRoutine(std::function<void()> action) {
    co_await eng::wait::endOfFrame();
    action();
}

std::vector<eng::Transform*> UniGOFunc::getParents(eng::Transform& transform) {
    std::vector<eng::Transform*> out;
    for (eng::Transform* t = &transform; t; t = t->parent()) out.push_back(t);
    return out;
}

std::vector<eng::Collider2D*> UniGOFunc::getAllCollider2D(std::span<eng::GameObject* const> objects, bool enabledOnly) {
    std::vector<eng::Collider2D*> out;
    for (eng::GameObject* o : objects) {
        // Null entries are skipped, while an object listed twice contributes its colliders twice.
        if (!o) continue;
        for (eng::Collider2D* c : o->getAll<eng::Collider2D>())
            if (!enabledOnly || c->enabled()) out.push_back(c);
    }
    return out;
}

}  // namespace game
