#pragma once
// The characters' shop pictures "armor_" + ID + "_image": each character's head as its skin dresses
// it, painted from its preview figure.

namespace content {

/// Registers the eleven pictures (the preview templates must be registered too).
void registerArmorPictures();

}  // namespace content
