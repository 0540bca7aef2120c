#pragma once
// The pictures of the character skins' parts (hats, helmets, beards, capes and plates) and of the
// bosses' gear (crowns, helmets, a jackal's head, goggles, a top hat, a glowing blade, a shield).
// White parts take their colour from the image; the others are painted in their own colours.

namespace content {

/// Registers every skin part picture ("skin." + the part).
void registerSkinSprites();
/// Registers every boss gear picture ("boss." + the part).
void registerBossSprites();

}  // namespace content
