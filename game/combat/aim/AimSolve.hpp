#pragma once
// The shot that carries a fighter's projectile to a point: the lowest launch angle whose needed
// force lies within a range. The computer's archers and the autoplay archer aim with it.
#include <optional>

#include "engine/core/Math.hpp"

namespace game {

class StickmanArcherController;

/// A launch: angle in degrees (world, 90 up) and force (the archer's shot force units).
struct AimShot {
    float angle = 0;  ///< launch angle, degrees
    float force = 0;  ///< launch force
};

/// The lowest angle from `lowestAngle` up, from the archer's first weapon anchor toward the target's
/// side, that reaches `target` with a force in [minForce, maxForce]; none when no angle up to 70
/// degrees does or the archer carries no projectile.
std::optional<AimShot> solveAim(const StickmanArcherController& archer, eng::Vec2 target, float minForce,
                                float maxForce, float lowestAngle = 2);

}  // namespace game
