#pragma once
// Blood from a hard bump of a body part: a fall, a corpse striking the ground or another body. The
// harder the strike, the thicker the spray; soft touches shed nothing.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanCollisionController : public eng::Cloneable<StickmanCollisionController> {
public:
    /// Strike strength below which no blood shows.
    float minimumDamage = 200;
    /// Strike strength from which the spray is thickest.
    float maximumDamage = 800;
    /// The thickest spray's multiplier of the template's drops per second.
    float maximumRateOverTime = 2;
    /// Seconds each spray lasts.
    float duration = 0.5f;
    /// The spray ("Blood2"), loaded when the part is made.
    eng::Ref<eng::GameObject> blood;

    /// The multiplier of drops per second of a strike this strong; 0 when it sheds no blood.
    float rateScale(float strength) const;

    void awake() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;
};

}  // namespace game
