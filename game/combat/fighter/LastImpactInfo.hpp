#pragma once
// The last blow a fighter took that had a collider: where its death push goes.
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

struct LastImpactInfo {
    eng::Ref<eng::Rigidbody2D> Rigidbody;  ///< the body of the hit collider
    eng::Ref<eng::Collider2D> Collider;    ///< the hit collider
    eng::Vec2 ContactPoint;                ///< never filled
    eng::Vec2 Force;                       ///< the impact vector
};

}  // namespace game
