/*
 * Builds particle effects in two steps: the preset functions turn a few numbers into a plain
 * BurstLook, and burst() copies that onto a particle system on a new child object. The presets
 * touch no scene object, so a caller can adjust the returned look before passing it on. trail()
 * skips the look and sets up its continuous stream directly. Both builders leave play-on-awake
 * off, so the caller has to start the returned system.
 */
#include "content/templates/Bursts.hpp"

#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/physics/ArenaPhysics.hpp"

namespace content {

BurstLook snowBurst(int count, float speed, float size, float lifetime) {
    BurstLook b;
    b.count = count;
    // The arguments are upper bounds: a speed of 100 gives flakes between 30 and 100, so the puff
    // spreads instead of moving as a ring.
    b.speed = {speed * 0.3f, speed};
    b.size = {size * 0.45f, size};
    b.lifetime = {lifetime * 0.5f, lifetime};
    b.colourA = look::snow;
    b.colourB = look::snowShade;
    b.gravity = 0.45f;
    b.radius = size * 0.6f;
    return b;
}

BurstLook fireBurst(int count, float speed) {
    BurstLook b;
    b.count = count;
    b.speed = {speed * 0.3f, speed};
    b.size = {10, 26};
    b.lifetime = {0.18f, 0.36f};
    b.colourA = look::flame;
    b.colourB = look::flameCore;
    b.radius = 8;
    return b;
}

BurstLook smokeBurst(int count, float speed, float lifetime) {
    BurstLook b;
    b.count = count;
    b.speed = {speed * 0.3f, speed};
    b.size = {14, 26};
    b.lifetime = {lifetime * 0.6f, lifetime};
    b.colourA = look::smoke.withAlpha(0.8f);
    b.colourB = look::ink.withAlpha(0.6f);
    b.gravity = -0.05f;
    b.radius = 12;
    // Picks the growing size curve in burst(): a puff of 26 goes from 15.6 to 41.6.
    b.shrink = false;
    return b;
}

BurstLook sparkBurst(int count, float speed) {
    BurstLook b;
    b.count = count;
    b.speed = {speed * 0.3f, speed};
    b.size = {3, 6};
    b.lifetime = {0.12f, 0.3f};
    b.colourA = look::flameCore;
    b.colourB = eng::Color::white();
    b.gravity = 0.3f;
    b.radius = 2;
    return b;
}

eng::ParticleSystem& burst(eng::GameObject& parent, const char* name, const BurstLook& look) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::UI);
    auto& p = o.add<eng::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    // All particles start at time 0, so the longest lifetime covers the whole effect.
    p.duration = look.lifetime.max;
    p.rateOverTime = 0;
    p.bursts = {{0, look.count}};
    p.startSpeed = look.speed;
    p.startSize = look.size;
    p.startLifetime = look.lifetime;
    p.startColorA = look.colourA;
    p.startColorB = look.colourB;
    p.gravityModifier = look.gravity;
    p.shape.kind = eng::ParticleShape::Kind::Circle;
    p.shape.radius = look.radius;
    // Shrinking stops at a fifth of the start size; the alpha fade below hides what is left.
    p.sizeOverLifetime = look.shrink ? eng::LinearCurve::line(1, 0.2f) : eng::LinearCurve::line(0.6f, 1.6f);
    p.colorOverLifetime =
        eng::ColorGradient({{0.0f, eng::Color::white()}, {0.6f, eng::Color::white()}, {1.0f, {1, 1, 1, 0}}});
    return p;
}

eng::ParticleSystem& trail(eng::GameObject& parent, const char* name, eng::Color colour, float size,
                           float rate, float lifetime) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::UI);
    auto& p = o.add<eng::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = true;
    p.duration = 1;
    p.rateOverTime = rate;
    p.startSpeed = {0, 8};
    p.startSize = {size * 0.7f, size};
    p.startLifetime = {lifetime * 0.7f, lifetime};
    p.startColorA = colour;
    // Scales the colour's own alpha, so a trail passed in at 0.5 varies between 0.5 and 0.3.
    p.startColorB = colour.withAlpha(colour.a * 0.6f);
    p.shape.radius = size / 3;
    p.sizeOverLifetime = eng::LinearCurve::line(1, 0.1f);
    p.colorOverLifetime = eng::ColorGradient::line(eng::Color::white(), {1, 1, 1, 0});
    return p;
}

}  // namespace content
