/*
 * Ends the item lesson at the first real shot after the card is closed. The base class calls
 * bindPlayer on enabling and for each new player, which moves the onShootable listener to the
 * current drag area; onShot then filters the releases.
 */
#include "game/modes/tutorial/SuperDamageGuideController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"

namespace game {

SuperDamageGuideController::SuperDamageGuideController() {
    static const bool registered = [] {
        eng::Handlers::add("enablePlayerGuide", &SuperDamageGuideController::enablePlayerGuide);
        eng::Handlers::add("disablePlayerGuide", &SuperDamageGuideController::disablePlayerGuide);
        return true;
    }();
    (void)registered;
}

void SuperDamageGuideController::onEnable() {
    GuideLessonController::onEnable();
    if (Popup* view = superDamageGuideView.get()) view->show();
}

void SuperDamageGuideController::onDisable() {
    unbindPlayer();
    GuideLessonController::onDisable();
}

eng::Routine SuperDamageGuideController::workUntil(std::function<bool()> condition) {
    while (!condition()) co_await eng::wait::seconds(0.1f);
}

void SuperDamageGuideController::bindPlayer() {
    // One token is kept, so the old drag area must be let go before the new listener overwrites
    // it.
    unbindPlayer();
    player = playerDrag();
    if (DragConsoleController* drag = player.get()) {
        eng::Ref<SuperDamageGuideController> self(*this);
        playerShootAction_ = drag->onShootable.addListener(*this, [self](float force, float, eng::Vec3) {
            if (self) self->onShot(force);
        });
    }
}

void SuperDamageGuideController::unbindPlayer() {
    if (DragConsoleController* drag = player.get()) drag->onShootable.removeListener(playerShootAction_);
    player = nullptr;
}

void SuperDamageGuideController::onShot(float force) {
    // A release too short to shoot reports force -1: not a shot.
    if (force < 0) return;
    Popup* view = superDamageGuideView.get();
    // Shots released while the card is open do not count, and the listener stays for the next one.
    if (view && view->gameObject().activeSelf()) return;
    // Unbinding before the raise keeps a further shot from completing the lesson again. A force of
    // 0 gets this far and counts as a shot.
    unbindPlayer();
    onGuideCompleted.raise();
}

}  // namespace game
