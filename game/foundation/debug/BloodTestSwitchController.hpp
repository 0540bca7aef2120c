#pragma once
// Leaves a blood particle system off when a test build has switched blood off (the S key of the
// test switchboard). Outside test builds it removes itself when created.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"

namespace game {

class BloodTestSwitchController : public eng::Cloneable<BloodTestSwitchController> {
public:
    /// Blood particles are on while this reads 0 ("BloodType").
    static inline const GameIntegerPreference BloodType{"BloodType", 0};

    /// The particles it switches off.
    eng::Ref<eng::ParticleSystem> particle;

    void awake() override;
};

}  // namespace game
