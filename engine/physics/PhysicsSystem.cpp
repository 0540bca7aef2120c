/*
 * Ties the world to the fixed step: transforms go in before game code's fixed update, and the
 * simulation advances after it.
 */
#include "engine/physics/PhysicsSystem.hpp"

#include "engine/physics/internal/PhysicsWorld.hpp"

namespace eng {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<detail::PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::beforeFixedUpdate() { world_->pushPoses(); }
void PhysicsSystem::afterFixedUpdate(float fixedDt) { world_->step(fixedDt); }
void PhysicsSystem::onShutdown() { world_->shutdown(); }

}  // namespace eng
