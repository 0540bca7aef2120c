#pragma once
// The banner that opens a level ("LEVEL 7 / FIGHT!"): scene data starts it and its clip ends it.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class RoundStartController : public eng::Cloneable<RoundStartController> {
public:
    /// The banner's animator (bool "start").
    eng::Ref<eng::Animator> anim;

    RoundStartController();

    /// Handler: plays the banner.
    void Show();
    /// Handler (the clip's end): takes the banner away.
    void Hide();
};

}  // namespace game
