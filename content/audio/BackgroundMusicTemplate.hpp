#pragma once
// The template "Background Music": the music player with its cue, menu and match sources.

namespace content {

/// Registers the template.
void registerBackgroundMusic();

}  // namespace content
