#pragma once
// The physics module of the frame: owns the world and runs it in each fixed step.
#include <memory>

#include "engine/core/System.hpp"

namespace eng {

namespace detail {
class PhysicsWorld;
}

/// Plugs the 2D physics world into the frame: poses are pushed before `fixedUpdate`; after it the
/// world steps, joints break, poses are written back and contact events are dispatched.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The world (for the physics components and the Physics2D facade).
    detail::PhysicsWorld& world() { return *world_; }

    void beforeFixedUpdate() override;
    void afterFixedUpdate(float fixedDt) override;
    void onShutdown() override;

private:
    std::unique_ptr<detail::PhysicsWorld> world_;
};

}  // namespace eng
