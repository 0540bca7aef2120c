#pragma once
// The pictures a fighter's bones wear: white shapes that the bone images colour.

#include "engine/core/Math.hpp"

namespace content {

/// Near-black limbs and shafts: fighters and arrows are the darkest things in the arena.
inline constexpr eng::Color kLimbColour = eng::Color::hex(0x1c1c22);

/// The capsule of bow strings and loaded projectiles: like "stick", but no skin recolours it.
inline constexpr const char* kShaftSprite = "shaft";

/// Registers "stick" (a limb with round ends) and "stickround" (a round head) and the shaft.
void registerFighterSprites();

}  // namespace content
