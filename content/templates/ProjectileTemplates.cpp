#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/templates/Bursts.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/templates/EffectPieces.hpp"
#include "content/templates/ExplosionTemplates.hpp"
#include "content/templates/ProjectileKinds.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/effects/ColliderShapness.hpp"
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

/// The states of the projectile's animator (its trail's): in flight (before and after a first
/// bounce), and stuck.
constexpr const char* kFlightStates[] = {"Flying", "Struck"};
constexpr const char* kStuckState = "Stuck";

/// Adds curves to the states of the projectile's animator: `flight` to its flight states, which then
/// repeat, `stuck` to its stuck state.
void addToStates(eng::GameObject& root, const std::function<void(AnimationClip&)>& flight,
                 const std::function<void(AnimationClip&)>& stuck) {
    auto* animator = root.get<eng::Animator>();
    if (!animator || !animator->controller) {
        eng::log::error(fmt::format("projectile {} has no animator to spin or explode with", root.name()));
        return;
    }
    auto controller = std::make_shared<eng::AnimatorController>(*animator->controller);
    for (eng::AnimatorState& state : controller->layers.front().states) {
        if (!state.clip) continue;
        const bool flying = std::find(std::begin(kFlightStates), std::end(kFlightStates), state.name) !=
                            std::end(kFlightStates);
        if (!(flying ? flight : state.name == kStuckState ? stuck : nullptr)) continue;
        auto clip = std::make_shared<AnimationClip>(*state.clip);
        if (flying) {
            clip->setWrapMode(eng::WrapMode::Loop);
            flight(*clip);
        } else {
            stuck(*clip);
        }
        state.clip = clip;
    }
    animator->controller = controller;
}

void addSpin(eng::GameObject& root, const ProjectileKind& kind) {
    addToStates(
        root,
        [](AnimationClip& clip) {
            const float turns = std::round(clip.length() / kSpinSeconds);
            clip.curve(kImage, ClipProperty::Angle,
                       AnimationCurve::linear(0, 0, clip.length(), -360 * turns));
        },
        [&kind](AnimationClip& clip) {
            clip.curve(kImage, ClipProperty::Angle, AnimationCurve::constant(kind.stuckAngle));
        });
}

/// The snowball: a dusting of snow behind it, and the burst it shatters into.
void addSnow(eng::GameObject& root, eng::GameObject& image) {
    auto& snow = root.add<game::SnowWeaponController>();
    snow.Image = image;
    eng::ParticleSystem& tail = trail(root, "SnowDust", look::snow.withAlpha(0.8f), 5, 40, 0.35f);
    tail.playOnAwake = true;
    snow.Tails = {tail};
    if (eng::GameObject* motes = root.child("Trail"))
        if (auto* p = motes->get<eng::ParticleSystem>()) snow.Tails.emplace_back(*p);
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
    addToStates(root, nullptr, [](AnimationClip& clip) {
        clip.curve(kImage, ClipProperty::Active, AnimationCurve::constant(0));
        clip.curve("Blast", ClipProperty::Active, AnimationCurve::constant(1));
    });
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
    // A projectile's blood is its hit's: its strike on a body part sheds no bump blood besides.
    root->add<game::ColliderShapness>().setSharpness(0);
    addProjectileTrail(*root, kind.size);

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
