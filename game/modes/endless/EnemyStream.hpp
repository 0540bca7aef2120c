#pragma once
// The endless match's enemies until the bot archers take the arena: one enemy at a time from the
// inactive template (the first child), a fresh one two seconds after each death, shooting at the
// player on the bots' schedule (every `shootDelay` game seconds; one planned hit after a drawn
// number of misses between `perfectShotCountMin` and `perfectShotCountMax`).
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"

namespace game {

class EnemyStream : public eng::Cloneable<EnemyStream> {
public:
    /// Fewest shots up to and including a planned hit.
    static inline int perfectShotCountMin = 3;
    /// Most shots up to and including a planned hit.
    static inline int perfectShotCountMax = 6;
    /// Game seconds between an enemy's shots.
    static inline float shootDelay = 4.5f;

    /// Game seconds from an enemy's death to the next enemy.
    float respawnDelay = 2;
    /// Raised with the character of every enemy that dies.
    eng::Event<eng::Ref<StickmanArcherCharacter>> dieEvent;

    /// The enemy now in the arena, if any.
    StickmanArcherCharacter* current() const;

    void start() override;
    void update() override;

private:
    void spawn();
    void shoot(StickmanArcherCharacter& enemy);

    eng::Ref<StickmanUpdater> placeholder_;
    float sinceShot_ = 0;
    int shotsLeft_ = 0;
};

}  // namespace game
