#pragma once
// Relays colliders that pass its filter entering and leaving its trigger area.
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/foundation/util/ColliderCallbackInterface.hpp"

namespace game {

class TriggerEnterExitCallback2D : public eng::Cloneable<TriggerEnterExitCallback2D, ColliderCallbackInterface> {
public:
    /// The relay's own object and the other collider.
    using TriggerEvent2D = eng::Event<eng::Ref<eng::GameObject>, eng::Ref<eng::Collider2D>>;

    /// Raised when a collider enters.
    TriggerEvent2D onEnter;
    /// Raised when a collider leaves.
    TriggerEvent2D onExit;

    void onTriggerEnter(const eng::Collision2D& c) override {
        if (passes(c)) onEnter.raise(eng::Ref<eng::GameObject>(gameObject()), c.otherCollider);
    }
    void onTriggerExit(const eng::Collision2D& c) override {
        if (passes(c)) onExit.raise(eng::Ref<eng::GameObject>(gameObject()), c.otherCollider);
    }
};

}  // namespace game
