#include "game/combat/effects/StickmanCollisionController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/effects/BloodController.hpp"
#include "game/combat/effects/ColliderShapness.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/foundation/util/UniversalFunc.hpp"

namespace game {

namespace {
/// The mean direction of two angles in degrees, in [0, 360): 350 and 10 meet at 0, not at 180.
float circularMean(float a, float b) {
    const eng::Vec2 sum = eng::Vec2::fromAngle(a) + eng::Vec2::fromAngle(b);
    return UniversalFunc::vector2ToAngle(sum);
}
}  // namespace

void StickmanCollisionController::awake() {
    blood = eng::Resources::loadTemplate(BloodController::kBumpTemplate);
}

float StickmanCollisionController::rateScale(float strength) const {
    if (strength < minimumDamage) return 0;
    // Bounds that meet leave no range to grow over: any strike that sheds blood sheds the most.
    const float t = maximumDamage > minimumDamage
                        ? std::min((strength - minimumDamage) / (maximumDamage - minimumDamage), 1.0f)
                        : 1.0f;
    return 1 + (maximumRateOverTime - 1) * t;
}

void StickmanCollisionController::onCollisionEnter(const eng::Collision2D& collision) {
    const eng::GameObject* spray = blood.get();
    eng::Canvas* canvas = gameObject().inAncestors<eng::Canvas>();
    if (!spray || !canvas || collision.pointCount == 0) return;
    float sharpness = 1;
    if (eng::Collider2D* other = collision.otherCollider.get())
        if (auto* marker = other->gameObject().get<ColliderShapness>()) sharpness = marker->sharpness;
    // Every body a build weighs here is the one touching the part, so the mass factor is 1.
    const eng::Vec2 velocity = UniGOFunc::collisionVelocity(collision);
    const float scale = rateScale(sharpness * velocity.length());
    if (scale <= 0) return;
    eng::GameObject& shown = eng::instantiate(*spray, &canvas->gameObject(), collision.points[0], 0);
    if (auto* b = shown.get<BloodController>()) {
        b->angle = circularMean(UniversalFunc::vector2ToAngle(-velocity),
                                UniversalFunc::vector2ToAngle(-collision.normal));
        b->duration = duration;
        b->rateOverTimeScale = scale;
    }
}

}  // namespace game
