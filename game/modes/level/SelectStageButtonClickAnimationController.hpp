#pragma once
// The flash a stage button plays when it is pressed; its object is shown on the click.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SelectStageButtonClickAnimationController
    : public eng::Cloneable<SelectStageButtonClickAnimationController> {
public:
    /// The flash's animator.
    eng::Ref<eng::Animator> anim;

    SelectStageButtonClickAnimationController();

    /// Handler of the flash's clip; the flash needs nothing from code.
    void Clicked() {}
};

}  // namespace game
