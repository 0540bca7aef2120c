#include "content/templates/Bursts.hpp"

#include "content/physics/ArenaPhysics.hpp"

namespace content {

eng::ParticleSystem& burst(eng::GameObject& parent, const char* name, const BurstLook& look) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::UI);
    auto& p = o.add<eng::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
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
    p.sizeOverLifetime = look.shrink ? eng::LinearCurve::line(1, 0.2f) : eng::LinearCurve::line(0.6f, 1.6f);
    p.colorOverLifetime = eng::ColorGradient({{0.0f, eng::Color::white()}, {0.6f, eng::Color::white()}, {1.0f, {1, 1, 1, 0}}});
    return p;
}

eng::ParticleSystem& trail(eng::GameObject& parent, const char* name, eng::Color colour, float size, float rate,
                           float lifetime) {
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
    p.startColorB = colour.withAlpha(colour.a * 0.6f);
    p.shape.radius = size / 3;
    p.sizeOverLifetime = eng::LinearCurve::line(1, 0.1f);
    p.colorOverLifetime = eng::ColorGradient::line(eng::Color::white(), {1, 1, 1, 0});
    return p;
}

}  // namespace content
