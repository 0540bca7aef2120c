/*
 * Runs the aiming lesson by watching what the player's arrows strike. onEnable() opens the popup
 * and idles the enemy; bindPlayer() turns on the drag guide and listens for hits; onArrowHit()
 * completes the lesson when a fighter is struck and otherwise shows the popup again.
 * unbindPlayer() undoes the binding and serves completion, rebinding and disabling alike.
 */
#include "game/modes/tutorial/AimingGuideController.hpp"

#include "engine/core/GameObject.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

void AimingGuideController::onEnable() {
    GuideLessonController::onEnable();
    startRoutine(idleEnemy());
    if (Popup* view = aimingGuideView.get()) view->show();
}

void AimingGuideController::onDisable() {
    unbindPlayer();
    if (Popup* view = aimingGuideView.get(); view && view->gameObject().activeSelf()) view->fullyHide();
    GuideLessonController::onDisable();
}

eng::Routine AimingGuideController::idleEnemy() {
    // Idles the enemy at once and twice more, each after 0.1 s and the end of a frame. heldEnemy()
    // is asked anew on each pass, since the enemy may have died or gone during the wait.
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            co_await eng::wait::seconds(0.1f);
            co_await eng::wait::endOfFrame();
        }
        if (StickmanArcherController* enemy = heldEnemy(); enemy && enemy->alive()) enemy->idle();
    }
}

void AimingGuideController::bindPlayer() {
    // Releasing the old binding first keeps a single listener; binding the same archer twice would
    // report each hit twice.
    unbindPlayer();
    PlayingSceneController* match = PlayingSceneController::i.get();
    if (!match) return;
    player = playerDrag();
    StickmanArcherCharacter* character = match->player.get();
    archer_ = character ? character->archer() : nullptr;
    if (DragConsoleController* drag = player.get()) drag->showGuide = true;
    if (StickmanArcherController* archer = archer_.get()) {
        eng::Ref<AimingGuideController> self(*this);
        playerShootAction_ = archer->onArrowHit.addListener(
            *this, [self](float, eng::Ref<ArrowController>, eng::Collision2D hit) {
                if (self) self->onArrowHit(hit);
            });
    }
}

void AimingGuideController::unbindPlayer() {
    // May run with nothing bound or after the player is gone: both references then read as none
    // and the steps are skipped.
    if (DragConsoleController* drag = player.get()) drag->showGuide = false;
    if (StickmanArcherController* archer = archer_.get())
        archer->onArrowHit.removeListener(playerShootAction_);
    player = nullptr;
    archer_ = nullptr;
}

void AimingGuideController::onArrowHit(const eng::Collision2D& hit) {
    eng::Collider2D* struck = hit.otherCollider.get();
    // The search climbs from the struck collider through its parents, so a hit on a body part
    // counts as a hit on its fighter.
    if (struck && struck->gameObject().selfOrAncestors<StickmanArcherController>()) {
        // Unbound before the event is raised, so another arrow still in flight cannot complete the
        // lesson again.
        unbindPlayer();
        onGuideCompleted.raise();
        return;
    }
    if (Popup* view = aimingGuideView.get()) view->show();
}

}  // namespace game
