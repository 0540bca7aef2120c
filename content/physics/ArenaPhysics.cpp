/*
 * Names the layers and the limb material in shared engine tables, and separately decides which
 * layers touch in the physics world. The two functions don't call each other: the first fills
 * tables looked up by name or number, the second replaces the whole collision matrix with one
 * built from a short list of pairs.
 */
#include "content/physics/ArenaPhysics.hpp"

#include <memory>
#include <utility>

#include "engine/core/Layers.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/CollisionMatrix.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"

namespace content {

void registerArenaPhysics() {
    using eng::Layers;
    Layers::setName(layer::Default, "Default");
    Layers::setName(layer::UI, "UI");
    Layers::setName(layer::StickmanA, "StickmanA");
    Layers::setName(layer::RaySkip, "RaySkip");
    Layers::setName(layer::ArrowA, "ArrowA");
    Layers::setName(layer::ArrowB, "ArrowB");
    Layers::setName(layer::Corpse, "Corpse");
    Layers::setName(layer::Stuck, "Stuck");
    Layers::setName(layer::Item, "Item");
    Layers::setName(layer::StickmanB, "StickmanB");

    // Limbs grip the ground a little and barely bounce, so a corpse settles where it lands.
    eng::Resources::add<eng::PhysicsMaterial2D>("Stickman", [] {
        return std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.7f, 0.05f});
    });
}

void applyArenaCollisions() {
    eng::CollisionMatrix m;
    // Everything is switched off first, so the list below is complete: a pair that isn't in it
    // passes through. Stuck appears in no pair and so touches nothing, and arrows fly through
    // corpses and through their own side's fighters.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) m.set(a, b, false);
    const std::pair<int, int> pairs[] = {
        {layer::ArrowA, layer::StickmanB}, {layer::ArrowB, layer::StickmanA},
        {layer::ArrowA, layer::Default},   {layer::ArrowB, layer::Default},
        {layer::ArrowA, layer::Item},      {layer::ArrowB, layer::Item},
        // Shields bounce the other side's shots; a shooter's own bubble is ignored pair by pair.
        {layer::ArrowA, layer::RaySkip},   {layer::ArrowB, layer::RaySkip},
        {layer::Item, layer::StickmanA},   {layer::Item, layer::StickmanB},
        {layer::Item, layer::Default},     {layer::Corpse, layer::Default},
        {layer::Corpse, layer::Corpse},    {layer::UI, layer::Default},
        {layer::Default, layer::Default},
    };
    for (auto [a, b] : pairs) m.set(a, b, true);
    eng::Physics2D::setCollisionMatrix(m);
}

}  // namespace content
