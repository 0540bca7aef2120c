/*
 * Builds the scenery shared by arena scenes: a static ground body with a coloured edge, and the
 * backdrop image, both then moved behind what the canvas already holds.
 */
#include "content/scenes/ArenaPieces.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"

namespace content {

using namespace ui;

void arenaBackdrop(const ui::Canvases& c) {
    eng::GameObject& arena = *c.arena;
    // The rectangle is placed by its centre: 60 below the ground line with a height of 120 puts
    // its top exactly at kGroundTop.
    eng::GameObject& ground = image(arena, "Ground", {}, look::ground, at({0.5f, 0.5f}, {0, kGroundTop - 60}, {1400, 120})).gameObject();
    ground.setTag("Ground");
    ground.setLayer(layer::Default);
    ground.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
    ground.add<eng::BoxCollider2D>().setSize({1400, 120});
    ground.add<game::ArrowTimelyDestroy>().DestroyTime = 3;
    image(ground, "Edge", {}, look::hillNear, at({0.5f, 1}, {0, -3}, {1400, 6}));
    image(arena, "Backdrop", sprite::menuBackdrop, eng::Color::white(), fill());
    // Sky and ground go behind the fighters' panel, which the canvases came with.
    arena.child("Backdrop")->setAsFirstSibling();
    // This must follow the backdrop's move. Done first, the backdrop would push the ground to
    // third place, in front of the panel.
    arena.child("Ground")->setSiblingIndex(1);
}

}  // namespace content
