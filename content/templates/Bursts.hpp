#pragma once
// Small particle effects the weapon templates are made of: one-shot bursts (snow, sparks, flame,
// smoke) and thin trails, each on a child object of its own.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace content {

/// One burst: `count` particles at once, flying out of a circle.
struct BurstLook {
    int count = 16;
    eng::ParticleRange speed{60, 160};
    eng::ParticleRange size{4, 8};
    eng::ParticleRange lifetime{0.3f, 0.6f};
    eng::Color colourA = eng::Color::white(), colourB = eng::Color::white();
    float gravity = 0;   ///< times the world gravity
    float radius = 2;    ///< of the starting circle
    bool shrink = true;  ///< particles shrink to nothing over their life (else they swell)
};

/// A puff of snow: white flakes falling as they scatter.
BurstLook snowBurst(int count, float speed, float size, float lifetime);
/// Flame: hot orange to yellow, quick.
BurstLook fireBurst(int count, float speed);
/// Smoke: grey puffs swelling as they drift up, `lifetime` seconds at the most.
BurstLook smokeBurst(int count, float speed, float lifetime);
/// Sparks: small, bright, falling a little.
BurstLook sparkBurst(int count, float speed);

/// A stopped, non-looping burst on a new child of `parent` (active), played by whoever needs it.
eng::ParticleSystem& burst(eng::GameObject& parent, const char* name, const BurstLook& look);

/// A stream of small dots left behind in the world as the object moves, `rate` a second.
eng::ParticleSystem& trail(eng::GameObject& parent, const char* name, eng::Color colour, float size,
                           float rate, float lifetime);

}  // namespace content
