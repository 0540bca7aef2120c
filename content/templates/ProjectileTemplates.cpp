#include <memory>

#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/sprites/WeaponSprites.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/templates/EffectPieces.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/effects/ColliderShapness.hpp"
#include "game/combat/projectile/ArrowController.hpp"

namespace content {

namespace {

/// One projectile's numbers.
struct ProjectileSpec {
    const char* name;
    eng::Vec2 size;  ///< length along the nose x thickness
    float sharpness;
    float piercing;
    float destroyDelay;
    float damage = 100;
    const char* sprite = nullptr;  ///< its own picture; none draws a dark shaft
};

/// A projectile: its rect's pivot at the tip, so the root's position is where it pierces.
std::unique_ptr<eng::GameObject> buildProjectile(const ProjectileSpec& spec) {
    auto root = eng::GameObject::createTemplate(spec.name, true);
    root->setTag("Arrow");
    root->setLayer(layer::UI);
    auto& rect = *root->rectTransform();
    rect.setPivot({1, 0.5f});
    rect.setSizeDelta(spec.size);

    auto& body = root->add<eng::Rigidbody2D>();
    body.setMass(0.05f);
    body.setGravityScale(0.4f);
    body.setBullet(true);
    // Spin damping settles the nose steering within half a second instead of a wobbling second;
    // no linear drag, so the aim solve's ballistic arc is the arc it flies.
    body.setAngularDrag(15);
    auto& box = root->add<eng::BoxCollider2D>();
    box.setSize(spec.size);
    box.setOffset(rect.rect().center());
    root->add<eng::FixedJoint2D>().setEnabled(false);
    // Without a picture of its own, a dark shaft like the fighters' limbs.
    auto& picture = root->add<eng::Image>();
    picture.setSprite(eng::SpriteRegistry::load(spec.sprite ? spec.sprite : "stick"));
    picture.setColor(spec.sprite ? eng::Color::white() : kLimbColour);

    auto& arrow = root->add<game::ArrowController>();
    arrow.sharpness = spec.sharpness;
    arrow.piercing = spec.piercing;
    arrow.destroyDelay = spec.destroyDelay;
    arrow.damage = spec.damage;
    arrow.arrowFixedDamageSound = eng::AudioClip::named("arrowFlesh");
    // A projectile's blood is its hit's: its strike on a body part sheds no bump blood besides.
    root->add<game::ColliderShapness>().setSharpness(0);
    addProjectileTrail(*root, spec.size);
    return root;
}

}  // namespace

void addProjectileTemplate(const char* name, eng::Vec2 size, float sharpness, float piercing, float destroyDelay,
                           float damage) {
    ProjectileSpec spec{name, size, sharpness, piercing, destroyDelay, damage};
    eng::Resources::addTemplate(name, [spec] { return buildProjectile(spec); });
}

void registerProjectileTemplates() {
    eng::Resources::addTemplate(kArrowTemplate, [] {
        return buildProjectile(
            {kArrowTemplate, {kArrowLength, kArrowThickness}, 2, 0.3f, 6, 100, kArrowSprite});
    });
}

}  // namespace content
