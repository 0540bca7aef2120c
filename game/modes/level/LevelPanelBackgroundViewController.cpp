/*
 * Switches one background on or off at once, or fades it through the animator's "show" flag; a
 * fade-out finishes in the named handler FullyHide, which deactivates the object.
 */
#include "game/modes/level/LevelPanelBackgroundViewController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"

namespace game {

LevelPanelBackgroundViewController::LevelPanelBackgroundViewController() {
    static const bool registered = [] {
        eng::Handlers::add("FullyHide", &LevelPanelBackgroundViewController::FullyHide);
        return true;
    }();
    (void)registered;
}

void LevelPanelBackgroundViewController::Init(bool show) {
    gameObject().setActive(show);
    // With the animator off, setActive alone decides what is seen.
    if (anim) anim->setEnabled(false);
}

void LevelPanelBackgroundViewController::Show() {
    if (canvas) canvas->setSortingOrder(kFrontOrder);
    gameObject().setAsLastSibling();
    gameObject().setActive(true);
    if (anim) {
        anim->setEnabled(true);
        anim->setBool("show", true);
    }
}

void LevelPanelBackgroundViewController::Hide() {
    // One step down, -100 to -101, keeps the fading picture under a background shown at
    // kFrontOrder.
    if (canvas) canvas->setSortingOrder(canvas->sortingOrder() - 1);
    if (anim) {
        anim->setEnabled(true);
        anim->setBool("show", false);
    }
}

void LevelPanelBackgroundViewController::FullyHide() {
    gameObject().setActive(false);
}

}  // namespace game
