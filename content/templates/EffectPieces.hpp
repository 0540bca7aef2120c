#pragma once
// Effect pieces that templates and screens carry: fireworks over a rect, a projectile's streak and
// the motes it leaves, a health bar's glow, and the knock of a body or prop striking something.
#include "content/audio/EffectSounds.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace content {

/// Makes `emitter` (a rect) a firework display: bursts of gold, orange and cyan at random points of
/// its rect, in real time.
void addFireworks(eng::GameObject& emitter);

/// Gives a projectile of `size` (length x thickness, its pivot at the tip) a streak behind its tail
/// in one of a few pale colours, and a few motes it sheds in flight that stay a moment where it stuck.
void addProjectileTrail(eng::GameObject& projectile, eng::Vec2 size);

/// Gives a health bar a soft glow along its fill "Top", as wide and as thick as the health is full.
void addHealthGlow(eng::GameObject& bar);

/// Makes `part` (an object with a collider) knock on `source` when it strikes something.
void addContactSound(eng::GameObject& part, eng::AudioSource& source, const char* clip);

}  // namespace content
