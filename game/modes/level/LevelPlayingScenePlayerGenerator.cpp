#include "game/modes/level/LevelPlayingScenePlayerGenerator.hpp"

#include "engine/core/Layers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/level/LevelPlayingSceneBotGenerator.hpp"

namespace game {

void LevelPlayingScenePlayerGenerator::start() {
    eng::Ref<LevelPlayingScenePlayerGenerator> self(this);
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
    placeholder->stickmanName = WeaponPref::getActiveWeaponOrFirst().resourceName;
    eng::Ref<LevelPlayingScenePlayerGenerator> self(this);
    eng::Ref<StickmanUpdater> fighter(*placeholder);
    if (auto* drag = clone.getInChildren<DragConsoleController>(true))
        drag->onDie.addListener(*this, [self, fighter] {
            if (!self) return;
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
    if (player.isSet()) {
        if (previousClone) eng::destroy(*previousClone);
        const int sideA = eng::Layers::number("StickmanA");
        for (StickmanArcherController* archer : eng::findAll<StickmanArcherController>())
            if (!archer->alive() && archer->gameObject().layer() == sideA) eng::destroy(archer->gameObject());
    }
    player = placeholder.stickman;
    if (!firstPlayer_ && player) startRoutine(addShield(player));
    firstPlayer_ = false;
    onPlayerChange.raise(player);
}

eng::Routine LevelPlayingScenePlayerGenerator::addShield(eng::Ref<StickmanArcherCharacter> archer) {
    for (int n = 0; n < 4; ++n) {
        if (n > 0) {
            co_await eng::wait::seconds(0.1f);
            co_await eng::wait::endOfFrame();
        }
        if (!archer) co_return;
        // Forced: a fresh five seconds replaces any bubble still up.
        for (ShieldController* old : archer->gameObject().descendants<ShieldController>(true))
            eng::destroy(old->gameObject());
        eng::GameObject& bubble = archer->gameObject().addChild("ReviveShield", true);
        bubble.add<ShieldController>().duration = kReviveShieldSeconds;
    }
}

void LevelPlayingScenePlayerGenerator::moveStickarcher(StickmanUpdater& player) {
    LevelPlayingSceneBotGenerator::moveStickarcher(player);
}

}  // namespace game
