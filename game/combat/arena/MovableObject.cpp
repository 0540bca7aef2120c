/*
 * Moves an object along its path with tweens, so no per-frame code runs here. The start step
 * collects the points and tweens to the first one; its completion calls the looping leg, which
 * reads the positions afresh. Stopping has to end the tweens as well as remove the component,
 * since the tweens belong to the object.
 */
#include "game/combat/arena/MovableObject.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/tween/Tweens.hpp"

namespace game {

void MovableObject::start() {
    childs.clear();
    if (eng::Transform* holder = points.get())
        for (const auto& child : holder->gameObject().children()) childs.emplace_back(&child->transform());
    if (childs.empty()) {
        eng::log::warn(fmt::format("{}: no path points; the object stays", describe()));
        return;
    }
    // Written as a negation so that a NaN speed is refused along with zero and negative ones.
    if (!(speed > 0)) {
        eng::log::warn(fmt::format("{}: speed {} does not move", describe(), speed));
        return;
    }
    // The callback holds a Ref, not a bare pointer, because the mover may be destroyed before the
    // approach ends.
    eng::Ref<MovableObject> self = this;
    eng::Vec2 first = childs.front()->position().xy();
    eng::Tweens::moveToAtSpeed(gameObject(), first, speed).onComplete([self] {
        if (MovableObject* mover = self.get()) mover->move();
    });
}

void MovableObject::move() {
    std::vector<eng::Vec2> waypoints;
    for (const auto& p : childs)
        if (eng::Transform* t = p.get()) waypoints.push_back(t->position().xy());
    // Checked again because points or speed may have changed during the approach, and speed is the
    // divisor below.
    if (waypoints.empty() || !(speed > 0)) return;
    // A path without length ends at once instead of restarting within the frame.
    eng::Tweens::path(gameObject(), std::move(waypoints), distance(childs) / speed).loops(-1, loopType);
}

// Points at (0,0), (30,40) and (30,100) give 50 + 60 = 110, which at speed 120 makes a leg of
// about 0.92 seconds.
float MovableObject::distance(const std::vector<eng::Ref<eng::Transform>>& paths) {
    float total = 0;
    for (std::size_t i = 1; i < paths.size(); ++i)
        if (paths[i].get() && paths[i - 1].get())
            total += (paths[i]->position().xy() - paths[i - 1]->position().xy()).length();
    return total;
}

void MovableObject::stopMove() {
    eng::Tweens::killTweens(gameObject());
    eng::destroy(this);
}

void MovableObject::stopWalking(eng::GameObject& root) {
    std::vector<MovableObject*> movers = root.selfOrDescendants<MovableObject>(true);
    if (movers.empty()) return;
    for (MovableObject* mover : movers) eng::destroy(mover);
    // Reached only if a walker was found; it then ends every tween on the root and its
    // descendants, not just the walkers' own.
    eng::Tweens::killTweens(root);
    for (eng::GameObject* o : root.allDescendants()) eng::Tweens::killTweens(*o);
}

}  // namespace game
