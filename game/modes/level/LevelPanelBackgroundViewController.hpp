#pragma once
// One picture behind the stage map (one per ten levels): it fades in over the one before and out
// when another comes.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {

class LevelPanelBackgroundsViewController;

class LevelPanelBackgroundViewController : public eng::Cloneable<LevelPanelBackgroundViewController> {
public:
    /// Sorting order of the background in front.
    static constexpr int kFrontOrder = -100;

    /// Its place in the set.
    int Index = 0;
    /// The set it belongs to.
    eng::Ref<LevelPanelBackgroundsViewController> Controller;
    /// Its animator (bool "show").
    eng::Ref<eng::Animator> anim;
    /// Its own canvas, whose sorting order tells which background lies in front.
    eng::Ref<eng::Canvas> canvas;

    LevelPanelBackgroundViewController();

    /// Shown or hidden at once, without animation.
    void Init(bool show);
    /// Comes in front and fades in.
    void Show();
    /// Steps back behind the others and fades out.
    void Hide();
    /// Handler (the end of the fade-out): the background leaves.
    void FullyHide();
};

}  // namespace game
