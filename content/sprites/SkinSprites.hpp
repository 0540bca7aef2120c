#pragma once
// The pictures of the character skins' parts: hats, helmets, beards, capes and plates. White parts
// take their colour from the image; the others are painted in their own colours.

namespace content {

/// Registers every skin part picture ("skin." + the part).
void registerSkinSprites();

}  // namespace content
