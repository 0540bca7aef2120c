#include "engine/anim/AnimationSystem.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"

namespace eng {

void AnimationSystem::collectPlayers() {
    players_.clear();
    for (Component* c : detail::liveList()) {
        if (componentCast<Animation>(c)) players_.push_back({c, Kind::Clips});
        else if (componentCast<Animator>(c)) players_.push_back({c, Kind::Animator});
        else if (componentCast<Skeleton>(c)) players_.push_back({c, Kind::Skeleton});
    }
    version_ = detail::liveSetVersion;
}

void AnimationSystem::onAnimation() {
    // The list is taken as the phase begins: players created by an event handler wait for the next
    // frame. Handles, because a handler may destroy any of them before their turn.
    if (version_ != detail::liveSetVersion) collectPlayers();
    std::size_t n = players_.size();
    float gameDt = Time::deltaTime(), realDt = Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = players_[i].component.get();
        if (!c || c->pendingDestroy() || !c->isActiveAndEnabled()) continue;
        switch (players_[i].kind) {
            case Kind::Clips: static_cast<Animation*>(c)->tick(gameDt); break;
            case Kind::Animator: static_cast<Animator*>(c)->tick(gameDt, realDt); break;
            case Kind::Skeleton: static_cast<Skeleton*>(c)->tick(gameDt, realDt); break;
        }
    }
}

}  // namespace eng
