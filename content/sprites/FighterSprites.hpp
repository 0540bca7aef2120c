#pragma once
// The pictures a fighter's bones wear: white shapes that the bone images colour.

namespace content {

/// Registers "stick" (a limb with round ends) and "stickround" (a round head).
void registerFighterSprites();

}  // namespace content
