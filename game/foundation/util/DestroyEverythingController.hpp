#pragma once
// A kill zone: whatever enters its trigger area, or whatever body collides with it, is destroyed
// with its whole object.
#include "engine/core/Component.hpp"
#include "engine/physics/Collision2D.hpp"

namespace game {

class DestroyEverythingController : public eng::Cloneable<DestroyEverythingController> {
public:
    void onTriggerEnter(const eng::Collision2D& contact) override;
    void onCollisionEnter(const eng::Collision2D& contact) override;
};

}  // namespace game
