/*
 * Turns the first touch on the button's area into one onGuideCompleted and shows the pointer
 * meanwhile. Disabling drops the listener, so enabling the step again listens afresh.
 */
#include "game/modes/tutorial/PlayButtonGuideController.hpp"

namespace game {

void PlayButtonGuideController::onEnable() {
    if (RectTransformTouch* touch = playTouchGuideButton.get()) {
        eng::Ref<PlayButtonGuideController> self(*this);
        itemTouched_ = touch->onTouchDown.addListener(*this, [self] {
            if (!self) return;
            // The touch listener is removed right after this, which keeps later touches from
            // raising it again while the step stays active.
            self->onGuideCompleted.raise();
            if (RectTransformTouch* area = self->playTouchGuideButton.get())
                area->onTouchDown.removeListener(self->itemTouched_);
        });
    }
    if (eng::GameObject* view = playTouchGuideView.get()) view->setActive(true);
}

void PlayButtonGuideController::onDisable() {
    if (RectTransformTouch* touch = playTouchGuideButton.get())
        touch->onTouchDown.removeListener(itemTouched_);
}

}  // namespace game
