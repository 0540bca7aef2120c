/*
 * Assembles explosions from a few shared pieces: an animated flash and ring, particle bursts that
 * start on waking, and a disabled circle that records the reach. Activating an object is what sets
 * it off. The bomb therefore keeps its explosion children inactive, and the snow puff and pin
 * flash are returned inactive; addGrenadeBlast returns its object active and leaves switching it
 * off to the caller.
 */
#include "content/templates/ExplosionTemplates.hpp"

#include <memory>

#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/BlastSprites.hpp"
#include "content/templates/Bursts.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/projectile/BoomController.hpp"
#include "game/combat/projectile/BottleBreakAnimation.hpp"
#include "game/combat/projectile/ExplodeBehavior.hpp"
#include "game/combat/projectile/ExplodeBehavior2.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using namespace ui;

constexpr eng::Vec2 kBombSize{56, 56};
// Slightly smaller than the picture: a radius of 24 against half of 56 leaves 4 units on each side
// that do not trigger.
constexpr float kBombTrigger = 24;

/// A circle that only measures: it takes no part in the simulation.
eng::CircleCollider2D& measuringCircle(eng::GameObject& parent, const char* name, float radius) {
    // A rect without size at the parent's centre, so the circle is concentric with the blast's
    // picture.
    eng::GameObject& o = rect(parent, name, at({0.5f, 0.5f}, {0, 0}, {0, 0}));
    o.setLayer(layer::UI);
    auto& circle = o.add<eng::CircleCollider2D>();
    circle.setRadius(radius);
    // A second guard beside the disabling: if the circle were ever switched on, it would report
    // overlaps but push nothing away.
    circle.setTrigger(true);
    circle.setEnabled(false);
    return circle;
}

/// A blast's picture: a flash swelling out and a shock ring racing past it, both fading, over
/// `seconds`; `reach` is how far the ring goes.
void blastPicture(eng::GameObject& parent, float reach, float seconds) {
    // `reach` is a radius, so the ring's side is twice that: 320 for a reach of 160. The flash is
    // 208 wide there and swells to 260 at its final scale of 1.25, staying inside the full-grown
    // ring.
    image(parent, "Ring", blast::ring, eng::Color::white(), at({0.5f, 0.5f}, {0, 0}, {2 * reach, 2 * reach}));
    image(parent, "Flash", blast::flash, eng::Color::white(),
          at({0.5f, 0.5f}, {0, 0}, {1.3f * reach, 1.3f * reach}));
    auto clip = std::make_shared<AnimationClip>("Blast", seconds, eng::WrapMode::Clamp);
    auto scale = [&](const char* path, AnimationCurve curve) {
        clip->curve(path, ClipProperty::ScaleX, curve).curve(path, ClipProperty::ScaleY, curve);
    };
    // Key times are fractions of `seconds`, so blasts of different length keep the same rhythm: at
    // 0.6 s the flash reaches 1.1 after 0.18 s and then swells slowly.
    scale("Flash", AnimationCurve::polyline({{0, 0.3f}, {seconds * 0.3f, 1.1f}, {seconds, 1.25f}}));
    clip->curve("Flash", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 1}, {seconds * 0.45f, 0.9f}, {seconds, 0}}));
    // Growth and fade both end at 80 percent of the time, 0.48 s of 0.6, so the ring reaches its
    // full radius just as it disappears.
    scale("Ring", AnimationCurve::easeInOut(0, 0.15f, seconds * 0.8f, 1));
    clip->curve("Ring", ClipProperty::ColorA, AnimationCurve::polyline({{0, 0.9f}, {seconds * 0.8f, 0}}));
    parent.add<eng::Animation>().setDefaultClip(clip);
}

// Lets a burst start with its object's activation, so setActive(true) is enough to fire it.
void playOnWake(eng::ParticleSystem& p) {
    p.playOnAwake = true;
}

// The explosion is built in advance as two inactive children, particles in one and the animated
// picture in the other, beside the visible bomb.
std::unique_ptr<eng::GameObject> buildBoom() {
    auto root = eng::GameObject::createTemplate(kBoomTemplate, true);
    root->setLayer(layer::Item);
    root->setTag("Item");
    root->rectTransform()->setSizeDelta(kBombSize);
    // As a trigger it notices a touch without stopping or deflecting what touches it.
    auto& trigger = root->add<eng::CircleCollider2D>();
    trigger.setRadius(kBombTrigger);
    trigger.setTrigger(true);

    eng::Image& picture = image(*root, "Image", blast::bomb, eng::Color::white(), fill());
    // The fuse's spark hangs below the picture, so deactivating the picture puts the spark out
    // too.
    eng::ParticleSystem& spark = trail(picture.gameObject(), "Spark", look::flameCore, 5, 30, 0.25f);
    spark.playOnAwake = true;
    // Simulated in local space, so sparks already in the air move along with the bomb instead of
    // trailing behind it.
    spark.worldSpace = false;
    spark.startSpeed = {20, 60};
    spark.transform().setLocalPosition({17, 19, 0});

    eng::GameObject& exploder = rect(*root, "Exploder", fill());
    playOnWake(burst(exploder, "Fire", fireBurst(40, 420)));
    playOnWake(burst(exploder, "Smoke", smokeBurst(14, 160, 0.9f)));
    // Must be inactive in the template; otherwise the bursts would go off as soon as a bomb
    // appears.
    exploder.setActive(false);

    eng::GameObject& animation = rect(*root, "ExplodeAnimation", fill());
    // The same radius sizes the measuring circle "Area" below, so the visible blast matches the
    // measured one.
    blastPicture(animation, kBoomRadius, 0.6f);
    animation.setActive(false);

    auto& bomb = root->add<game::BoomController>();
    bomb.ignoreTags = {"Ground"};
    bomb.freeExplode = eng::AudioClip::named("bombFree");
    bomb.damageExplode = eng::AudioClip::named("bombDamage");
    bomb.affectArea = measuringCircle(*root, "Area", kBoomRadius);
    bomb.ExplodeAnimation = animation;
    bomb.Image = picture.gameObject();
    return root;
}

}  // namespace

// Sits 12 units inside the middle of the parent's right edge. The picture and the smoke take their
// time from ExplodeBehavior::kLifetime, so changing that constant retimes both.
eng::GameObject& addGrenadeBlast(eng::GameObject& parent, const char* name) {
    eng::GameObject& blastObject = rect(parent, name, at({1, 0.5f}, {-12, 0}, {0, 0}));
    measuringCircle(blastObject, "Physic", kGrenadeBlastRadius);
    blastPicture(blastObject, kGrenadeBlastRadius, game::ExplodeBehavior::kLifetime);
    playOnWake(burst(blastObject, "Fire", fireBurst(28, 300)));
    playOnWake(burst(blastObject, "Smoke", smokeBurst(8, 90, game::ExplodeBehavior::kLifetime)));
    blastObject.add<game::ExplodeBehavior2>();
    blastObject.add<game::ExplodeBehavior>();
    return blastObject;
}

// Switched off only after it is complete; the burst inside then waits for the caller to activate
// it.
eng::GameObject& addSnowPuff(eng::GameObject& parent, const char* name) {
    eng::GameObject& puff = rect(parent, name, at({0.5f, 0.5f}, {0, 0}, {0, 0}));
    playOnWake(burst(puff, "Snow", snowBurst(14, 110, 7, 0.5f)));
    puff.add<game::BottleBreakAnimation>();
    puff.setActive(false);
    return puff;
}

// Shares ExplodeBehavior with the grenade's blast but has neither flash picture nor measuring
// circle, only ten sparks.
eng::GameObject& addPinFlash(eng::GameObject& parent, const char* name) {
    eng::GameObject& flash = rect(parent, name, at({0.5f, 0.5f}, {0, 0}, {0, 0}));
    playOnWake(burst(flash, "Sparks", sparkBurst(10, 160)));
    flash.add<game::ExplodeBehavior>();
    flash.setActive(false);
    return flash;
}

// Only the bomb is a template of its own; the other three are built straight onto a parent by
// whoever calls them.
void registerExplosionTemplates() {
    eng::Resources::addTemplate(kBoomTemplate, [] { return buildBoom(); });
}

}  // namespace content
