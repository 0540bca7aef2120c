#pragma once
// The bosses' headgear and gear: crowns, helmets, a jackal's head, goggles, a top hat, a glowing
// blade and a round shield, drawn so that each boss reads at a glance.

namespace content {

/// Registers the "boss." pictures.
void registerBossSprites();

}  // namespace content
