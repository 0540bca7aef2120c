#pragma once
// A looping demo of flight: every period a volley of balls leaves one point at a few angles under
// the game's gravity, each stopping out of sight once it passes an end point.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class TenisTrialAnimationController : public eng::Cloneable<TenisTrialAnimationController> {
public:
    /// Game seconds between volleys, and the life of each ball.
    float ShotPeriod = 2;
    /// Launch speed of every ball.
    float Force = 450;
    /// Launch angles of one volley, degrees.
    std::vector<float> ShotAngles;
    /// Where the balls leave from.
    eng::Ref<eng::Transform> ShotPoint;
    /// A ball past this point's x, in its launch direction, stops and hides.
    eng::Ref<eng::Transform> EndPoint;
    /// The inactive ball template (a projectile).
    eng::Ref<eng::GameObject> Tenis;

    TenisTrialAnimationController();

    /// Timed: one ball per angle.
    void shotVolley();

    void start() override;
};

}  // namespace game
