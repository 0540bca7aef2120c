#pragma once
// Creates the level's player: a clone of the scene's inactive player template carrying the active
// weapon's fighter, again after a revive (with a short shield), and relays the player's death.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/items/LevelPlayingPowerButton.hpp"

namespace game {

class LevelPlayingScenePlayerGenerator : public eng::Cloneable<LevelPlayingScenePlayerGenerator> {
public:
    /// The inactive player template: clone root → placeholder → drag area.
    eng::Ref<eng::GameObject> playerTemplate;
    /// The current player character.
    eng::Ref<StickmanArcherCharacter> player;
    /// The level's power-shot logic (kept with the scene; the generator does not drive it).
    eng::Ref<LevelPlayingPowerButton> PlayerPower;
    /// The current player clone.
    eng::Ref<eng::GameObject> playingStickman;
    /// Raised just before a new player clone is made.
    eng::Event<> onPrePlayerChange;
    /// Raised with the new character once it is ready.
    eng::Event<eng::Ref<StickmanArcherCharacter>> onPlayerChange;
    /// Raised with the character that died.
    eng::Event<eng::Ref<StickmanArcherCharacter>> onPlayerDie;
    /// The current player lives.
    bool playerAlive = false;

    /// Makes the player, unless the current one still lives.
    void generatePlayer();
    /// Four forced shields in quick succession around a re-created player.
    eng::Routine addShield(eng::Ref<StickmanArcherCharacter> archer);
    /// Sends the placeholder walking to and fro along the path beside it.
    static void moveStickarcher(StickmanUpdater& player);

    void start() override;

private:
    void onPlayerInitialized(StickmanUpdater& placeholder, eng::Ref<eng::GameObject> previousClone);

    bool firstPlayer_ = true;
};

}  // namespace game
