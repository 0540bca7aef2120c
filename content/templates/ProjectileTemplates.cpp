#include <memory>
#include <vector>

#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/templates/Bursts.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/templates/ExplosionTemplates.hpp"
#include "content/templates/ProjectileKinds.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/combat/projectile/SnowWeaponController.hpp"
#include "game/combat/projectile/TennisMirror.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

/// The picture child every projectile wears; spinning and exploding ones animate it.
constexpr const char* kImage = "Image";
/// Seconds of one turn of a spinning projectile.
constexpr float kSpinSeconds = 0.32f;

/// The projectile's animator: "shot" starts the flight state, "fixed" the stuck one.
std::shared_ptr<const eng::AnimatorController> flightController(std::shared_ptr<AnimationClip> flying,
                                                                std::shared_ptr<AnimationClip> stuck) {
    auto c = std::make_shared<eng::AnimatorController>();
    for (const char* trigger : {"shot", "firstCollide", "fixed"})
        c->parameters.push_back({trigger, eng::ParameterType::Trigger, 0});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Ready", nullptr, 1}, {flying->name(), flying, 1}, {stuck->name(), stuck, 1}};
    layer.defaultState = "Ready";
    layer.transitions = {{"", flying->name(), {{"shot", eng::ConditionMode::If, 0}}, false, 1, 0},
                         {"", stuck->name(), {{"fixed", eng::ConditionMode::If, 0}}, false, 1, 0}};
    c->layers.push_back(std::move(layer));
    return c;
}

void addSpin(eng::GameObject& root, const ProjectileKind& kind) {
    auto spin = std::make_shared<AnimationClip>("Spin", kSpinSeconds, eng::WrapMode::Loop);
    spin->curve(kImage, ClipProperty::Angle, AnimationCurve::linear(0, 0, kSpinSeconds, -360));
    auto stuck = std::make_shared<AnimationClip>("Stuck", 0.1f, eng::WrapMode::Clamp);
    stuck->curve(kImage, ClipProperty::Angle, AnimationCurve::constant(kind.stuckAngle));
    root.add<eng::Animator>().controller = flightController(spin, stuck);
}

/// The snowball: a dusting of snow behind it, and the burst it shatters into.
void addSnow(eng::GameObject& root, eng::GameObject& image) {
    auto& snow = root.add<game::SnowWeaponController>();
    snow.Image = image;
    eng::ParticleSystem& tail = trail(root, "Tail", look::snow.withAlpha(0.8f), 5, 40, 0.35f);
    tail.playOnAwake = true;
    snow.Tails = {tail};
    eng::ParticleSystem& exploder = burst(root, "SnowExploder", snowBurst(26, 170, 9, 0.8f));
    exploder.gameObject().setActive(false);
    snow.SnowExploder = exploder;
    snow.destroyComponents = {root.get<eng::BoxCollider2D>(), root.get<eng::Rigidbody2D>()};
    root.get<game::ArrowController>()->onHit.bind(
        {snow, "beMirror", eng::BoundCall::Pass::EventArguments, {}});
}

/// The grenade: where it sticks, its picture goes and the blast takes its place.
void addGrenade(eng::GameObject& root) {
    eng::GameObject& blast = addGrenadeBlast(root, "Blast");
    blast.setActive(false);
    auto flying = std::make_shared<AnimationClip>("Flying", 0.1f, eng::WrapMode::Clamp);
    auto stuck = std::make_shared<AnimationClip>("Blast", 0.1f, eng::WrapMode::Clamp);
    stuck->curve(kImage, ClipProperty::Active, AnimationCurve::constant(0));
    stuck->curve("Blast", ClipProperty::Active, AnimationCurve::constant(1));
    root.add<eng::Animator>().controller = flightController(flying, stuck);
}

void addTennis(eng::GameObject& root) {
    auto& mirror = root.add<game::TennisMirror>();
    root.get<game::ArrowController>()->onHit.bind(
        {mirror, "beMirror", eng::BoundCall::Pass::EventArguments, {}});
}

/// A projectile: its rect's pivot at the tip, so the root's position is where it pierces.
std::unique_ptr<eng::GameObject> buildProjectile(const ProjectileKind& kind) {
    auto root = eng::GameObject::createTemplate(kind.name, true);
    root->setTag("Arrow");
    root->setLayer(layer::UI);
    auto& rect = *root->rectTransform();
    rect.setPivot({1, 0.5f});
    rect.setSizeDelta(kind.size);

    auto& body = root->add<eng::Rigidbody2D>();
    body.setMass(0.05f);
    body.setGravityScale(0.4f);
    body.setBullet(true);
    // Spin damping settles the nose steering within half a second instead of a wobbling second;
    // no linear drag, so the aim solve's ballistic arc is the arc it flies.
    body.setAngularDrag(15);
    auto& box = root->add<eng::BoxCollider2D>();
    box.setSize(kind.size);
    box.setOffset(rect.rect().center());
    root->add<eng::FixedJoint2D>().setEnabled(false);

    eng::GameObject& image = root->addChild(kImage, true);
    image.setLayer(layer::UI);
    image.rectTransform()->setAnchors({0, 0}, {1, 1});
    image.rectTransform()->setSizeDelta({0, 0});
    image.add<eng::Image>().setSprite(eng::SpriteRegistry::load(kind.sprite));

    auto& arrow = root->add<game::ArrowController>();
    arrow.sharpness = kind.sharpness;
    arrow.piercing = kind.piercing;
    arrow.destroyDelay = kind.destroyDelay;
    arrow.damage = kind.damage;
    arrow.arrowFixedDamageSound = eng::AudioClip::named("arrowFlesh");

    switch (kind.extra) {
        case ProjectileExtra::none:
            break;
        case ProjectileExtra::spin:
            addSpin(*root, kind);
            break;
        case ProjectileExtra::snow:
            addSnow(*root, image);
            break;
        case ProjectileExtra::grenade:
            addGrenade(*root);
            break;
        case ProjectileExtra::tennis:
            addTennis(*root);
            break;
    }
    return root;
}

}  // namespace

void registerProjectileTemplates() {
    for (const ProjectileKind& kind : projectiles::all)
        eng::Resources::addTemplate(kind.name, [&kind] { return buildProjectile(kind); });
}

}  // namespace content
