/*
 * Hands the time-scale setting to the skeleton in `awake`, then in `start` forwards the skeleton's
 * signals, without their arguments, to this component's own events.
 */
#include "game/combat/fighter/SkeletonAnimationEvent.hpp"

#include <string>

#include "engine/core/GameObject.hpp"

namespace game {

void SkeletonAnimationEvent::awake() {
    if (!Anim) Anim = gameObject().get<eng::Skeleton>();
    if (eng::Skeleton* skeleton = Anim.get()) skeleton->useTimeScale = UseTimeScale;
}

void SkeletonAnimationEvent::start() {
    eng::Skeleton* skeleton = Anim.get();
    if (!skeleton) return;
    // The relays look this `Ref` up on each signal, so one arriving after the component is gone
    // raises nothing.
    eng::Ref<SkeletonAnimationEvent> self(*this);
    auto relay = [self](eng::Event<> SkeletonAnimationEvent::*event) {
        return [self, event](int, const std::string&) {
            if (SkeletonAnimationEvent* e = self.get()) (e->*event).raise();
        };
    };
    skeleton->onStart.addListener(*this, relay(&SkeletonAnimationEvent::OnAnimationStart));
    skeleton->onComplete.addListener(*this, relay(&SkeletonAnimationEvent::OnAnimationComplete));
    skeleton->onEnd.addListener(*this, relay(&SkeletonAnimationEvent::OnAnimationFinish));
}

}  // namespace game
