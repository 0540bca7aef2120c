/*
 * Scans launch angles in one-degree steps and returns the first whose needed force fits the range.
 * The weapon anchor gives the start point and, through its arrow template, the gravity and force
 * scales. Each candidate velocity's length, divided by the force scale, is the force tested.
 */
#include "game/combat/aim/AimSolve.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/projectile/ArrowController.hpp"

namespace game {

std::optional<AimShot> solveAim(const StickmanArcherController& archer, eng::Vec2 target, float minForce,
                                float maxForce, float lowestAngle) {
    const WeaponGenerator* anchor = nullptr;
    // The loop leaves anchor null when no entry holds a live object, which lets the child search
    // below take over.
    for (const auto& w : archer.arrowPosition)
        if ((anchor = w.get())) break;
    if (!anchor) anchor = archer.gameObject().getInChildren<WeaponGenerator>(true);
    const eng::GameObject* tmpl = anchor ? anchor->arrowTemplate.get() : nullptr;
    const ArrowController* arrow = tmpl ? tmpl->get<ArrowController>() : nullptr;
    if (!arrow || !anchor->rectTransform()) return std::nullopt;
    float g = arrow->realGravityScale();
    if (std::isnan(g)) return std::nullopt;
    const eng::Vec2 acceleration = eng::Physics2D::gravity() * g;
    const eng::Vec2 start = anchor->transform().position().xy();
    const eng::Vec2 d = target - start;
    const float scale = arrow->ShotForceScale > 0 ? arrow->ShotForceScale : 1;
    for (float up = lowestAngle; up <= 70; up += 1) {
        // A target to the left mirrors the scan: 30 degrees up becomes 150.
        float angle = d.x >= 0 ? up : 180 - up;
        eng::Vec2 v = ArrowController::getForceByVector(eng::Vec2::fromAngle(angle), d, acceleration);
        if (std::isnan(v.x) || std::isnan(v.y)) continue;
        float force = v.length() / scale;
        if (force >= minForce && force <= maxForce) return AimShot{angle, force};
    }
    return std::nullopt;
}

}  // namespace game
