#pragma once
// Relays collisions that pass its filter: beginning, continuing each step, ending.
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/foundation/util/ColliderCallbackInterface.hpp"

namespace game {

class CollisionCallback2D : public eng::Cloneable<CollisionCallback2D, ColliderCallbackInterface> {
public:
    /// The relay's own object and the contact.
    using CollisionEvent2D = eng::Event<eng::Ref<eng::GameObject>, eng::Collision2D>;

    /// Raised when a collision begins.
    CollisionEvent2D onEnter;
    /// Raised when a collision continues (every physics step).
    CollisionEvent2D onStay;
    /// Raised when a collision ends.
    CollisionEvent2D onExit;

    void onCollisionEnter(const eng::Collision2D& c) override {
        if (passes(c)) onEnter.raise(eng::Ref<eng::GameObject>(gameObject()), c);
    }
    void onCollisionStay(const eng::Collision2D& c) override {
        if (passes(c)) onStay.raise(eng::Ref<eng::GameObject>(gameObject()), c);
    }
    void onCollisionExit(const eng::Collision2D& c) override {
        if (passes(c)) onExit.raise(eng::Ref<eng::GameObject>(gameObject()), c);
    }
};

}  // namespace game
