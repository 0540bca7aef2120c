#pragma once
// The character skins "Stickman_" + character ID: the bow fighter in the character's body colour,
// with its headgear, clothes or plates as skin parts and its whole maximum health.

namespace content {

/// Registers the eleven skin templates.
void registerSkinTemplates();

}  // namespace content
