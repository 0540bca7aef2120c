/*
 * Raises the boss banner with its scream, and lowers it through a delayed routine that clears the
 * animator's "show" bool.
 */
#include "game/modes/level/BossSpawnAlertController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

BossSpawnAlertController::BossSpawnAlertController() {
    static const bool registered = [] {
        // The static initialiser runs at the first construction only, so later banners do not
        // register the name again.
        eng::Handlers::add("Hide", &BossSpawnAlertController::Hide);
        return true;
    }();
    (void)registered;
}

void BossSpawnAlertController::Show() {
    gameObject().setActive(true);
    if (eng::AudioSource* source = audioSource.get(); source && ScreamSound) source->playOneShot(ScreamSound);
}

void BossSpawnAlertController::Hide() {
    // Held as a Ref so that the routine can test whether the animator still exists once the delay
    // ends.
    eng::Ref<eng::Animator> animator = anim;
    startRoutine(UniGOFunc::delayRoutine(
        [animator] {
            if (animator) animator->setBool("show", false);
        },
        DelayToHide));
}

}  // namespace game
