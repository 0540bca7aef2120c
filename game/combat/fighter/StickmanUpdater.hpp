#pragma once
// The fighter's placeholder in a scene: creates the fighter from its template on its side, and
// removes the corpse 12 seconds after death.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherCharacter;

class StickmanUpdater : public eng::Cloneable<StickmanUpdater> {
public:
    /// Game seconds a corpse stays.
    static constexpr float kCorpseLifetime = 12;

    /// Resource name of the fighter template.
    std::string stickmanName;
    /// Side: true puts the fighter on "StickmanA", false on "StickmanB".
    bool normalType = true;
    /// The fighter faces right.
    bool watchRight = true;
    /// When 0 or more the corpse is removed 12 s after death.
    float onDieDestroyTime = 1;
    /// A hit interrupts the bot's aiming.
    bool InterruptWhenBeHit = false;
    /// The created fighter.
    eng::Ref<StickmanArcherCharacter> stickman;
    /// The fighter died.
    eng::Event<> onDie;

    /// The fighter's death: relay it and schedule the corpse's removal unless it is immortal.
    void onStickmanDie();

    void onEnable() override;

private:
    /// Creates the fighter under the placeholder.
    void create();
};

}  // namespace game
