#include "content/scenes/ArenaPieces.hpp"

#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/BackdropSprites.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/services/ads/RectTransformResizeByAds.hpp"

namespace content {

using namespace ui;

void arenaBackdrop(const ui::Canvases& c) {
    eng::GameObject& arena = *c.arena;
    // The fighters stand in the banner-safe panel, the ground does not: a banner may cover the ground
    // band below their feet, but must never lift them off it.
    c.arenaSafe->get<game::RectTransformResizeByAds>()->freeSize = 360 + kGroundTop;
    // The backdrop paints the ground band: the collider alone stands here.
    eng::GameObject& ground = rect(arena, "Ground", at({0.5f, 0.5f}, {0, kGroundTop - 60}, {1400, 120}));
    ground.setTag("Ground");
    ground.setLayer(layer::Default);
    ground.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
    ground.add<eng::BoxCollider2D>().setSize({1400, 120});
    ground.add<game::ArrowTimelyDestroy>().DestroyTime = 3;
    // As tall as the canvas (which always is 720 units) and centred: wider screens see more of it.
    eng::Image& backdrop =
        image(arena, "Backdrop", {}, eng::Color::white(), at({0.5f, 0.5f}, {}, kBackdropSize));
    backdrop.gameObject().add<game::RandomBackgroundController>().image = backdrop;
    // Sky and ground go behind the fighters' panel, which the canvases came with.
    arena.child("Backdrop")->setAsFirstSibling();
    arena.child("Ground")->setSiblingIndex(1);
}

}  // namespace content
