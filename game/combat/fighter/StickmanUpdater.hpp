#pragma once
// The fighter's placeholder in a scene: creates the fighter from its template on its side, facing
// its way, dressed in the selected character with its health scaled, relays its events and removes
// the corpse 12 seconds after death.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/fighter/HealthChangeType.hpp"
#include "game/combat/projectile/ArrowController.hpp"

namespace game {

class StickmanArcherCharacter;

class StickmanUpdater : public eng::Cloneable<StickmanUpdater> {
public:
    /// Creation finished (also when the template was missing); carries the placeholder.
    using InitializedEvent = eng::Event<StickmanUpdater&>;
    /// Current health, maximum health and the kind of the last change.
    using HealthChange = eng::Event<float, float, HealthChangeType>;

    /// Game seconds a corpse stays.
    static constexpr float kCorpseLifetime = 12;
    /// Seconds at the end of that in which the corpse fades out.
    static constexpr float kCorpseFadeSeconds = 1;

    /// Resource name of the fighter template; the modes set it before activating a clone.
    std::string stickmanName;
    /// Side: true moves the fighter's template-layer objects to the first side, false to the other.
    bool normalType = true;
    /// Multiplier of the fighter's maximum health.
    float healthScale = 1;
    /// The fighter faces right.
    bool watchRight = true;
    /// Dress the fighter in the selected character.
    bool useArmor = false;
    /// Prefer the character on trial when one is granted.
    bool useTrialArmor = false;
    /// When 0 or more the corpse is removed 12 s after death.
    float onDieDestroyTime = 1;
    /// A hit interrupts the bot's aiming.
    bool InterruptWhenBeHit = false;
    /// Low-health heartbeat for the fighter.
    bool lowHealthAlert = false;
    /// Copied onto the fighter: a "video" pick-up grants its reward at once.
    bool forceUseVideoReward = true;
    /// Copied onto the fighter: free power shots go to the match's power button.
    bool isUseSuperDamageButton = false;
    /// Colour of the fighter's health bar fill.
    eng::Color HealthColor = eng::Color::hex(0x35d04a);
    /// Layers moved on creation: an entry of `originLayers` becomes the entry at the same index of
    /// `type1Layers` (normal side) or `type2Layers` (other side).
    std::vector<int> originLayers{5};
    /// The normal side's layers, matching `originLayers`.
    std::vector<int> type1Layers{8};
    /// The other side's layers, matching `originLayers`.
    std::vector<int> type2Layers{16};

    /// The created (or pre-placed) fighter; none while the template is missing.
    eng::Ref<StickmanArcherCharacter> stickman;
    /// Creation finished.
    InitializedEvent onInitialized;
    /// Relay of the fighter archer's projectile hits.
    ArrowController::ArrowEvent onArrowHit;
    /// Relay of the fighter's health changes.
    HealthChange onHealthChange;
    /// The fighter died.
    eng::Event<> onDie;

    /// The stored facing, without turning the fighter.
    bool _watchRight() const { return watchRight; }
    /// Stores the facing without turning the fighter.
    void _watchRight(bool value) { watchRight = value; }
    /// Stores the facing and turns the fighter's archer that way.
    void setWatchRight(bool watchRight);
    /// Stores the side and moves the fighter's objects and switchable pictures to it.
    void updateType(bool normalType);
    /// Dresses the fighter in another fighter template's body (the skill swap).
    void UpdateWeapon(const StickmanArcherCharacter& Source);
    /// The fighter's death: relay it and schedule the corpse's removal unless it is immortal.
    void onStickmanDie();

    void onEnable() override;

private:
    /// Creates (or adopts) the fighter and raises onInitialized.
    void create();
    /// Dresses the fighter in the trial or selected character, when its template exists.
    void dress(StickmanArcherCharacter& fighter) const;
    /// The layer `layer` takes on the current side (itself when not listed).
    int sideLayer(int layer) const;

    bool created_ = false;
};

}  // namespace game
