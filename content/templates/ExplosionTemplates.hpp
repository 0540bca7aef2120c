#pragma once
// The bomb and the blasts: the arena bomb "Boom", the grenade's blast, and the small effects of a
// throwing hand (a puff of snow, the grenade pin's flash).
#include "engine/core/GameObject.hpp"

namespace content {

/// The arena bomb's template name.
inline constexpr const char* kBoomTemplate = "Boom";
/// World units the arena bomb's blast reaches.
inline constexpr float kBoomRadius = 160;
/// World units the grenade's blast reaches.
inline constexpr float kGrenadeBlastRadius = 90;

/// The grenade's blast, on a new child of `parent`: it goes off when it is activated.
eng::GameObject& addGrenadeBlast(eng::GameObject& parent, const char* name);
/// A puff of snow (a `BottleBreakAnimation`), inactive, on a new child of `parent`.
eng::GameObject& addSnowPuff(eng::GameObject& parent, const char* name);
/// The flash of a grenade's pin pulled (an `ExplodeBehavior`), inactive, on a new child of `parent`.
eng::GameObject& addPinFlash(eng::GameObject& parent, const char* name);

/// Registers "Boom".
void registerExplosionTemplates();

}  // namespace content
