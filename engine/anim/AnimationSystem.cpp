#include "engine/anim/AnimationSystem.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"

namespace eng {

AnimationSystem::Versions AnimationSystem::current() {
    return {detail::liveVersionOf<Animation>(), detail::liveVersionOf<Animator>(), detail::liveVersionOf<Skeleton>()};
}

void AnimationSystem::collectPlayers() {
    // The three lists merged into one in creation order.
    players_.clear();
    const auto& clips = detail::liveOf<Animation>();
    const auto& animators = detail::liveOf<Animator>();
    const auto& skeletons = detail::liveOf<Skeleton>();
    std::size_t a = 0, b = 0, k = 0;
    auto serialOf = [](const auto& list, std::size_t i) {
        return i < list.size() ? list[i]->serial() : UINT64_MAX;
    };
    while (a < clips.size() || b < animators.size() || k < skeletons.size()) {
        std::uint64_t sa = serialOf(clips, a), sb = serialOf(animators, b), sk = serialOf(skeletons, k);
        if (sa <= sb && sa <= sk)
            players_.push_back({clips[a++], Kind::Clips});
        else if (sb <= sk)
            players_.push_back({animators[b++], Kind::Animator});
        else
            players_.push_back({skeletons[k++], Kind::Skeleton});
    }
    versions_ = current();
}

void AnimationSystem::onAnimation() {
    // The list is taken as the phase begins: players created by an event handler wait for the next
    // frame. Handles, because a handler may destroy any of them before their turn.
    if (versions_ != current()) collectPlayers();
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
