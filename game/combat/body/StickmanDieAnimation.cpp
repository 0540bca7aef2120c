/*
 * Turns one blow into impulses on a body. The request first waits until the hit collider has a
 * rigid body, then the height of that body between three markers becomes a number from -1 to 1.
 * That number blends the scales for bottom, centre and top hits, both for the listed parts and for
 * the hit part. Listed parts are pushed in their own configured directions, while the hit part is
 * pushed along the blow.
 */
#include "game/combat/body/StickmanDieAnimation.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/foundation/util/FuncGO.hpp"

namespace game {

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

/// Rotates v by degrees counter-clockwise.
eng::Vec2 rotated(eng::Vec2 v, float degrees) {
    float c = std::cos(degrees * eng::kDegToRad), s = std::sin(degrees * eng::kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void StickmanDieAnimation::Animate(eng::Collider2D* coll, eng::Vec2 force) {
    // The wait may outlast the collider or this component, so both are held as references and
    // tested again. A null or vanished collider ends the wait at once and nothing is thrown.
    eng::Ref<eng::Collider2D> hit(coll);
    eng::Ref<StickmanDieAnimation> self(this);
    // The hit part may get its body only after the switch to a ragdoll: wait for it.
    startRoutine(FuncGO::WaitRoutine([hit] { return !hit || hit->attachedRigidbody(); },
                                     [hit, self, force] {
                                         if (hit && self) self->throwBody(*hit, force);
                                     }));
}

float StickmanDieAnimation::contactHeight(float y) const {
    if (!CenterContactForce || !TopContactForce || !BottomContactForce) return 0;
    // With the centre at 100 and the top at 180, a height of 140 gives 0.5. With the bottom at 20,
    // a height of 0 gives 1.25, which is clamped and returned as -1.
    float c = CenterContactForce->position().y;
    float h = y >= c ? std::clamp(std::abs((y - c) / (TopContactForce->position().y - c)), 0.0f, 1.0f)
                     : -std::clamp(std::abs((y - c) / (BottomContactForce->position().y - c)), 0.0f, 1.0f);
    // Markers at one height would give 0/0: such a hit counts as at the centre.
    return std::isfinite(h) ? h : 0;
}

void StickmanDieAnimation::throwBody(eng::Collider2D& coll, eng::Vec2 force) {
    eng::Rigidbody2D* hitBody = coll.attachedRigidbody();
    if (!hitBody) return;
    // Height is taken from the hit body's centre of mass, not from the point of contact. With a
    // middle scale of 1 and a top scale of 2, a height of 0.5 gives s = 1.5.
    float h = contactHeight(hitBody->worldCenterOfMass().y);
    float s = std::max(0.0f, lerp(MiddleContactForceScale, h >= 0 ? TopContactForceScale : BottomContactForceScale,
                                  std::abs(h)));
    float m = force.length();
    // World angles mirror with the body: an angle of 90 turns straight up into +x normally and
    // into -x when the x scale is negative. Local angles need no sign, since transformPoint
    // already includes the mirroring.
    float sign = transform().lossyScale().x < 0 ? 1.0f : -1.0f;

    if (StandardContactForce > 0) {
        for (const BodyPartForce& part : BodyPartsForce) {
            eng::Transform* t = part.transform.get();
            auto* body = t ? t->gameObject().get<eng::Rigidbody2D>() : nullptr;
            if (!body) continue;
            float p = std::max(0.0f, lerp(part.MiddleContactForceScale,
                                          h >= 0 ? part.TopContactScale : part.BottomContactScale, std::abs(h)));
            eng::Vec2 direction =
                part.isLocalAngle
                    ? (t->transformPoint(eng::Vec2::fromAngle(part.ForceAngle)) - t->position().xy()).normalized() *
                          part.Force
                    : rotated({0, part.Force}, sign * part.ForceAngle);
            // A Force of 10 with ForceScale 2, p 0.5 and a blow of 300 against a standard of 200
            // gives 10 * 2 * 0.5 * 1.5 = 15.
            eng::Vec2 impulse = direction * (ForceScale * p * (m / StandardContactForce));
            if (finite(impulse)) body->addImpulse(impulse);
        }
    } else {
        // The part impulses are measured against this force; without it they would divide by zero.
        eng::log::error(fmt::format("{}: StandardContactForce {} is not positive, no part impulses", describe(),
                                    StandardContactForce));
    }

    // The upper clamp is applied last, so MaximumForce wins if MinimumForce is larger. A hit part
    // that is also listed above receives this impulse on top of its own.
    eng::Vec2 impulse = force.normalized() * std::min(std::max(s * m * ContactForceScale * ForceScale, MinimumForce), MaximumForce);
    if (finite(impulse)) hitBody->addImpulse(impulse);
}

}  // namespace game
