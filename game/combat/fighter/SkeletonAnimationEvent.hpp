#pragma once
// Relays a skeletal animation's start, complete and end to events that scenes bind, and decides
// whether the animation follows the game's time scale.
#include "engine/anim/Skeleton.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SkeletonAnimationEvent : public eng::Cloneable<SkeletonAnimationEvent> {
public:
    /// The skeletal animation (the one on this object when unset).
    eng::Ref<eng::Skeleton> Anim;
    /// An animation began.
    eng::Event<> OnAnimationStart;
    /// An animation reached its end (each pass of a loop).
    eng::Event<> OnAnimationComplete;
    /// An animation left its track: replaced or cleared.
    eng::Event<> OnAnimationFinish;
    /// The animation follows the game's time scale (off: it moves while the game's time is stopped).
    bool UseTimeScale = true;

    void awake() override;
    void start() override;
};

}  // namespace game
