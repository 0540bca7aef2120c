#pragma once
// The endless match's enemies until the arena spawners arrive: one enemy at a time from the
// inactive template (the first child; its bot archer drives it), a fresh one two seconds after
// each death.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"

namespace game {

class EnemyStream : public eng::Cloneable<EnemyStream> {
public:
    /// Game seconds from an enemy's death to the next enemy.
    float respawnDelay = 2;
    /// Raised with the character of every enemy that dies.
    eng::Event<eng::Ref<StickmanArcherCharacter>> dieEvent;

    /// The enemy now in the arena, if any.
    StickmanArcherCharacter* current() const;

    void start() override;

private:
    void spawn();

    eng::Ref<StickmanUpdater> placeholder_;
};

}  // namespace game
