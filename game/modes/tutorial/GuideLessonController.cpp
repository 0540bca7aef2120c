/*
 * Holds the arena still while a lesson is enabled and keeps the lesson tied to the match's current
 * player. holdArena picks the spawner, removes its enemy's bot and switches the drop zones off;
 * releaseArena uses what was remembered to switch the zones on and clear the spawner's flag.
 * Derived lessons call this onEnable and onDisable from their own and put their listening into
 * bindPlayer.
 */
#include "game/modes/tutorial/GuideLessonController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

GuideLessonController::GuideLessonController() {
    // The constructor runs for every lesson object, but the static initialiser adds the handler
    // once.
    static const bool registered = [] {
        eng::Handlers::add("enableAutomaticStickman", &GuideLessonController::enableAutomaticStickman);
        return true;
    }();
    (void)registered;
}

void GuideLessonController::onEnable() {
    // The arena comes first: heldEnemy reads the spawner that holdArena finds, and a bindPlayer
    // override may ask for it.
    holdArena();
    if (PlayingSceneController* match = PlayingSceneController::i.get()) {
        eng::Ref<GuideLessonController> self(*this);
        playerChange_ = match->onPlayerChange.addListener(*this, [self] {
            if (self) self->bindPlayer();
        });
    }
    bindPlayer();
}

void GuideLessonController::onDisable() {
    if (PlayingSceneController* match = PlayingSceneController::i.get())
        match->onPlayerChange.removeListener(playerChange_);
    releaseArena();
}

void GuideLessonController::enableAutomaticStickman() {
    if (AutomaticSpawnController* spawner = automaticSpawner.get()) spawner->forGuide = false;
}

StickmanArcherController* GuideLessonController::heldEnemy() const {
    AutomaticSpawnController* spawner = automaticSpawner.get();
    StickmanUpdater* placeholder = spawner ? spawner->currentStickmanUpdater.get() : nullptr;
    StickmanArcherCharacter* enemy = placeholder ? placeholder->stickman.get() : nullptr;
    return enemy ? enemy->archer() : nullptr;
}

DragConsoleController* GuideLessonController::playerDrag() {
    PlayingSceneController* match = PlayingSceneController::i.get();
    StickmanArcherCharacter* fighter = match ? match->player.get() : nullptr;
    // The search climbs from the fighter to its placeholder and then goes down, so it stays below
    // that player's own placeholder.
    StickmanUpdater* placeholder = fighter ? fighter->gameObject().inAncestors<StickmanUpdater>() : nullptr;
    return placeholder ? placeholder->gameObject().getInChildren<DragConsoleController>(true) : nullptr;
}

void GuideLessonController::holdArena() {
    // The endless match's own spawner: its copies for the two-enemy phase come later and stay off.
    PlayingSceneController* match = PlayingSceneController::i.get();
    automaticSpawner = match && match->mainAutomatic ? match->mainAutomatic.get()
                                                     : eng::findFirst<AutomaticSpawnController>();
    if (AutomaticSpawnController* spawner = automaticSpawner.get()) {
        spawner->setOriginPosition();
        // Only the bot component goes; the fighter stays in the arena. The flag set afterwards
        // covers the enemies the spawner makes later.
        if (StickmanUpdater* enemy = spawner->currentStickmanUpdater.get())
            if (auto* bot = enemy->gameObject().getInChildren<AutomaticStickmanController>(true))
                eng::destroy(bot);
        spawner->forGuide = true;
    }
    itemSpawns.clear();
    for (ItemSpawnController* zone : eng::findAll<ItemSpawnController>()) {
        itemSpawns.emplace_back(*zone);
        zone->gameObject().setActive(false);
    }
}

void GuideLessonController::releaseArena() {
    // A zone destroyed while the lesson ran reads as null and is skipped.
    for (const eng::Ref<ItemSpawnController>& zone : itemSpawns)
        if (ItemSpawnController* z = zone.get()) z->gameObject().setActive(true);
    itemSpawns.clear();
    enableAutomaticStickman();
}

}  // namespace game
