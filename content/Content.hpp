#pragma once
// Registers everything the game authors: scenes, templates, sprites, sounds, clips and texts.

namespace content {

/// Registers every resource builder and the scene list; safe to call more than once.
void registerAll();

/// The name of the first scene, shown at start.
inline constexpr const char* kFirstScene = "HelloScreen";

}  // namespace content
