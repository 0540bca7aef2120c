/*
 * Builds the player from an inactive template and passes its creation and death on as events.
 * generatePlayer prepares a clone, attaches the listeners and then activates it;
 * onPlayerInitialized completes the swap once the fighter is ready. Until then, player still
 * refers to the previous character.
 */
#include "game/modes/level/LevelPlayingScenePlayerGenerator.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

void LevelPlayingScenePlayerGenerator::start() {
    eng::Ref<LevelPlayingScenePlayerGenerator> self(this);
    // Waiting for the end of the frame lets the other start calls of that frame run first, so
    // listeners they add are in place.
    startRoutine(UniGOFunc::endFrameRoutine([self] {
        if (self) self->generatePlayer();
    }));
}

void LevelPlayingScenePlayerGenerator::generatePlayer() {
    playerAlive = true;
    if (player && player->archer() && player->archer()->alive()) return;
    if (!playerTemplate) {
        eng::log::error("level match: no player template");
        return;
    }
    onPrePlayerChange.raise();
    // Kept before cloning: the old character may be gone by the time the new one is ready.
    eng::Ref<eng::GameObject> previousClone = playingStickman;
    eng::GameObject& tmpl = *playerTemplate;
    eng::GameObject& clone = eng::instantiate(tmpl, tmpl.parent());
    clone.setSiblingIndex(tmpl.siblingIndex());

    auto* placeholder = clone.getInChildren<StickmanUpdater>(true);
    if (!placeholder) {
        eng::log::error("level match: the player template holds no fighter placeholder");
        eng::destroy(clone);
        return;
    }
    // The name and both listeners go on before setActive, because activation may initialise the
    // fighter at once.
    placeholder->stickmanName = WeaponPref::getActiveWeaponOrFirst().resourceName;
    eng::Ref<LevelPlayingScenePlayerGenerator> self(this);
    eng::Ref<StickmanUpdater> fighter(*placeholder);
    if (auto* drag = clone.getInChildren<DragConsoleController>(true))
        drag->onDie.addListener(*this, [self, fighter] {
            if (!self) return;
            // Lowered before the relay, so listeners already see the player as dead.
            self->playerAlive = false;
            self->onPlayerDie.raise(fighter ? fighter->stickman : nullptr);
        });
    placeholder->onInitialized.addListener(*this, [self, previousClone](StickmanUpdater& p) {
        if (self) self->onPlayerInitialized(p, previousClone);
    });
    clone.setActive(true);
    playingStickman = clone;
}

void LevelPlayingScenePlayerGenerator::onPlayerInitialized(StickmanUpdater& placeholder,
                                                           eng::Ref<eng::GameObject> previousClone) {
    // Tested before player is overwritten: for the first player nothing is set yet, so there is no
    // old clone to remove.
    if (player.isSet()) PlayingSceneController::removeReplacedPlayer(previousClone);
    player = placeholder.stickman;
    // The flag drops only after this test, so the first player gets no shield and each later one
    // does.
    if (!firstPlayer_ && player) startRoutine(addShield(player));
    firstPlayer_ = false;
    onPlayerChange.raise(player);
}

eng::Routine LevelPlayingScenePlayerGenerator::addShield(eng::Ref<StickmanArcherCharacter> archer) {
    return PlayingSceneController::reviveShield(std::move(archer));
}

void LevelPlayingScenePlayerGenerator::moveStickarcher(StickmanUpdater& player) {
    PlayingSceneController::moveStickarcher(player);
}

}  // namespace game
