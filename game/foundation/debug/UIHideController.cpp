/*
 * Turns a stored boolean into the alpha of a canvas group, on awake and again whenever UpdateUIAll
 * runs. The object itself stays active.
 */
#include "game/foundation/debug/UIHideController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

void UIHideController::awake() {
    if (!GamePref::isTest) {
        eng::destroy(this);
        return;
    }
    apply();
}

void UIHideController::apply() {
    auto* group = gameObject().get<eng::CanvasGroup>();
    // A group added here is found by the next call, so repeated calls do not stack groups.
    if (!group) group = &gameObject().add<eng::CanvasGroup>();
    group->setAlpha(isShowUI.getValue() ? 1 : 0);
}

void UIHideController::UpdateUIAll() {
    for (UIHideController* marker : eng::findAll<UIHideController>()) marker->apply();
}

}  // namespace game
