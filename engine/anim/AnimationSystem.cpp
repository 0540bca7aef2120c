#include "engine/anim/AnimationSystem.hpp"

#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"

namespace eng {

void AnimationSystem::onAnimation() {
    // Handles, because an event handler may destroy any of them before their turn.
    std::vector<Ref<Component>> players;
    for (Component* c : liveComponents(false))
        if (dynamic_cast<Animation*>(c) || dynamic_cast<Animator*>(c) || dynamic_cast<Skeleton*>(c))
            players.emplace_back(c);
    float gameDt = Time::deltaTime(), realDt = Time::unscaledDeltaTime();
    for (const Ref<Component>& r : players) {
        Component* c = r.get();
        if (!c || c->pendingDestroy() || !c->isActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<Animation*>(c)) a->tick(gameDt);
        else if (auto* m = dynamic_cast<Animator*>(c)) m->tick(gameDt, realDt);
        else if (auto* s = dynamic_cast<Skeleton*>(c)) s->tick(gameDt, realDt);
    }
}

}  // namespace eng
