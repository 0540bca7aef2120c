#pragma once
// A congratulation panel that a level scene can show; its timing fields are scene data that no
// code reads.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SequenceLevelCongratulationController : public eng::Cloneable<SequenceLevelCongratulationController> {
public:
    /// Seconds before the panel shows (scene data; no code reads it).
    float DelayToShow = 0;
    /// Seconds before its chart shows (scene data; no code reads it).
    float DelayToChart = 0;
    /// The panel's animator (scene data; no code reads it).
    eng::Ref<eng::Animator> anim;

    SequenceLevelCongratulationController();

    /// Handler: shows the panel.
    void Show();
};

}  // namespace game
