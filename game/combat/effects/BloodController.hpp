#pragma once
// A spray of blood: the particles of its child "BloodParticleSystem" shot out along `angle` for
// `duration` seconds, after which the drops fall and settle for their life time and the spray goes.
#include "engine/core/Component.hpp"

namespace game {

class BloodController : public eng::Cloneable<BloodController> {
public:
    /// The templates: a hit's spray and a hard bump's.
    static constexpr const char* kHitTemplate = "Blood";
    static constexpr const char* kBumpTemplate = "Blood2";
    /// The child holding the particles.
    static constexpr const char* kParticleChild = "BloodParticleSystem";

    /// Direction of the spray, degrees counter-clockwise from the object's +x.
    float angle = 0;
    /// Seconds it sprays.
    float duration = 1;
    /// Seconds each drop lives.
    float lifeTime = 5;
    /// Multiplier of the template's drops per second.
    float rateOverTimeScale = 1;

    BloodController();

    /// Handler "enableCollision": whether the drops stop on the ground and walls.
    void enableCollision(bool enable);

    void start() override;
};

}  // namespace game
