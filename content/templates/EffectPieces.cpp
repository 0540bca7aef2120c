#include "content/templates/EffectPieces.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/look/Look.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/combat/effects/CollisionSoundController.hpp"
#include "game/combat/effects/HealthFireController.hpp"
#include "game/combat/effects/ParticlesToWorldspace.hpp"
#include "game/combat/effects/RandomParticle.hpp"
#include "game/combat/effects/TrailRendererRandomImage.hpp"
#include "game/combat/fighter/HealthController.hpp"

namespace content {

namespace {

using eng::Color;
using eng::ColorGradient;
using eng::LinearCurve;
using eng::ParticleSystem;

/// Opaque for most of a life, then gone: what every effect here fades by.
ColorGradient fadeLate(float from) {
    return ColorGradient(
        {{0.0f, Color::white()}, {from, Color::white()}, {1.0f, Color::white().withAlpha(0)}});
}

// ---- fireworks ----

/// Real seconds between two bursts: a lively display without a blur of them.
constexpr float kFireworkPeriodMin = 0.3f, kFireworkPeriodMax = 0.75f;

void burst(eng::GameObject& emitter, const char* name, Color a, Color b) {
    eng::GameObject& o = emitter.addChild(name, true);
    o.setLayer(layer::UI);
    auto& ps = o.add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.1f;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 64}};
    ps.shape.kind = eng::ParticleShape::Kind::Circle;
    ps.shape.radius = 4;
    ps.startSpeed = {110, 320};
    ps.startLifetime = {0.8f, 1.3f};
    ps.startSize = {7, 14};
    ps.startColorA = a;
    ps.startColorB = b;
    ps.gravityModifier = 0.22f;
    ps.sizeOverLifetime = LinearCurve::line(1, 0.25f);
    ps.colorOverLifetime = fadeLate(0.55f);
    // Game-over and result screens may have stopped the game's time.
    ps.useRealTime = true;
    o.setActive(false);
}

// ---- projectiles ----

/// Seconds a streak point lives: at a bow's speeds a streak about a projectile and a half long.
constexpr float kStreakSeconds = 0.16f;

std::vector<ColorGradient> streakColours() {
    auto fading = [](Color c, float alpha) {
        return ColorGradient({{0.0f, c.withAlpha(alpha)}, {1.0f, c.withAlpha(0)}});
    };
    return {fading(Color::white(), 0.55f), fading(Color::hex(0xffd9a0), 0.55f),
            fading(Color::hex(0xbfe3ff), 0.55f)};
}

/// The projectile's clip states: motes while it flies, none once it struck something, the last ones
/// left in the air where it stuck, and the streak put away once it has faded there.
std::shared_ptr<const eng::AnimatorController> projectileAnimator() {
    static const std::shared_ptr<const eng::AnimatorController> made = [] {
        auto flying = std::make_shared<eng::AnimationClip>("Flying", 1, eng::WrapMode::Once);
        flying->event(0, "startParticle", std::string("Trail"));
        auto struck = std::make_shared<eng::AnimationClip>("Struck", 1, eng::WrapMode::Once);
        struck->event(0, "stopParticle", std::string("Trail"));
        auto stuck = std::make_shared<eng::AnimationClip>("Stuck", 1, eng::WrapMode::Once);
        stuck->event(0, "stopParticle", std::string("Trail"));
        stuck->event(0, "ReleaseParticles");
        // The streak has faded by then; it must not draw the fall of a body the projectile stuck in.
        stuck->curve(
            "Tail", eng::ClipProperty::Active,
            eng::AnimationCurve::polyline({{0, 1}, {kStreakSeconds, 1}, {kStreakSeconds + 0.01f, 0}}));
        auto c = std::make_shared<eng::AnimatorController>();
        for (const char* trigger : {"shot", "firstCollide", "fixed"})
            c->parameters.push_back({trigger, eng::ParameterType::Trigger, 0});
        eng::AnimatorLayer layer;
        layer.name = "Base";
        layer.states = {
            {"Idle", nullptr, 1}, {"Flying", flying, 1}, {"Struck", struck, 1}, {"Stuck", stuck, 1}};
        layer.defaultState = "Idle";
        auto when = [](const char* trigger) {
            return std::vector<eng::AnimatorCondition>{{trigger, eng::ConditionMode::If, 0}};
        };
        layer.transitions = {{"Idle", "Flying", when("shot"), false, 1, 0},
                             {"Flying", "Struck", when("firstCollide"), false, 1, 0},
                             {"", "Stuck", when("fixed"), false, 1, 0}};
        c->layers.push_back(std::move(layer));
        return c;
    }();
    return made;
}

// ---- health bar ----

/// The glow's embers per second at full health.
constexpr float kGlowRate = 14;

// ---- contact sounds ----

/// Impact speeds of a silent and of a full knock: a corpse's fall is heard, a shuffle is not.
constexpr eng::Vec2 kKnockSpeeds{120, 900};
/// Real seconds between two knocks of one part, so a tumble is a few knocks, not a rattle.
constexpr float kKnockPeriod = 0.25f;

}  // namespace

void addFireworks(eng::GameObject& emitter) {
    auto& display = emitter.add<game::RandomParticle>();
    display.periodMin = kFireworkPeriodMin;
    display.periodMax = kFireworkPeriodMax;
    burst(emitter, "Gold", look::coin, Color::hex(0xfff1b8));
    burst(emitter, "Orange", look::accent, Color::hex(0xffc2a0));
    burst(emitter, "Cyan", look::diamond, Color::hex(0xd6f7ff));
}

void addProjectileTrail(eng::GameObject& projectile, eng::Vec2 size) {
    // The pivot is the tip: the tail end lies a length behind it.
    const eng::Vec3 tail{-size.x, 0, 0};
    eng::GameObject& streak = projectile.addChild("Tail");
    streak.setLayer(layer::UI);
    streak.transform().setLocalPosition(tail);
    auto& trail = streak.add<eng::TrailRenderer>();
    trail.setTime(kStreakSeconds);
    trail.setWidthCurve(LinearCurve::line(1, 0));
    trail.setWidthMultiplier(std::max(3.0f, size.y * 0.7f));
    trail.setMinVertexDistance(3);
    auto& colours = projectile.add<game::TrailRendererRandomImage>();
    colours.Trails = {eng::Ref<eng::TrailRenderer>(trail)};
    colours.colors = streakColours();

    eng::GameObject& motes = projectile.addChild("Trail");
    motes.setLayer(layer::UI);
    motes.transform().setLocalPosition(tail);
    auto& ps = motes.add<ParticleSystem>();
    ps.playOnAwake = false;
    ps.rateOverTime = 28;
    ps.shape.radius = 2;
    ps.startSpeed = {4, 18};
    ps.startLifetime = {0.25f, 0.45f};
    ps.startSize = {2.5f, 4.5f};
    ps.startColorA = Color::white().withAlpha(0.55f);
    ps.startColorB = Color::hex(0xfff1d6).withAlpha(0.4f);
    ps.sizeOverLifetime = LinearCurve::line(1, 0);
    projectile.add<game::ParticlesToWorldspace>().LifeTime = 0.6f;
    projectile.add<eng::Animator>().controller = projectileAnimator();
}

void addHealthGlow(eng::GameObject& bar) {
    eng::GameObject* top = bar.child("Top");
    auto* health = bar.get<game::HealthController>();
    if (!top || !health) return;
    const float halfWidth = top->rectTransform()->sizeDelta().x / 2;
    eng::GameObject& glow = bar.addChild("Glow");
    glow.setLayer(layer::UI);
    auto& ps = glow.add<ParticleSystem>();
    ps.rateOverTime = kGlowRate;
    // Embers rise from a band along the bar.
    ps.shape.kind = eng::ParticleShape::Kind::Cone;
    ps.shape.direction = 90;
    ps.shape.angle = 12;
    ps.shape.radius = halfWidth;
    ps.startSpeed = {14, 32};
    ps.startLifetime = {0.45f, 0.8f};
    ps.startSize = {3.5f, 6};
    ps.startColorA = Color::hex(0xfff3c4).withAlpha(0.85f);
    ps.startColorB = look::glow.withAlpha(0.55f);
    ps.sizeOverLifetime = LinearCurve::line(1, 0.3f);
    ps.colorOverLifetime = fadeLate(0.4f);
    auto& fire = bar.add<game::HealthFireController>();
    fire.particle = ps;
    fire.Controller = *health;
    fire.ArrangeRectTransform = *top->rectTransform();
}

void addContactSound(eng::GameObject& part, eng::AudioSource& source, const char* clip) {
    auto& knock = part.add<game::CollisionSoundController>();
    knock.AudioSource = source;
    knock.Clip = eng::AudioClip::named(clip);
    knock.ImpactVelocityRange = kKnockSpeeds;
    knock.MinimumSoundPeriod = kKnockPeriod;
}

}  // namespace content
