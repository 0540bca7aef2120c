#pragma once
// An animated arena obstacle the match sends off: End() plays its end animation, whose last frame
// calls Destroy() to remove it.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class BarrierController : public eng::Cloneable<BarrierController> {
public:
    /// The bool that starts the end animation.
    static constexpr const char* kEndParameter = "End";

    /// The barrier's animator.
    eng::Ref<eng::Animator> Anim;

    BarrierController();
    BarrierController(const BarrierController&) = default;

    /// Starts the end animation; without its animator or the "End" bool the barrier stays (logged).
    void End();
    /// Removes the barrier (the end animation's last frame).
    void Destroy();
};

}  // namespace game
