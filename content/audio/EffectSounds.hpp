#pragma once
// The synthesised sounds of the effects: fireworks bursting, a body striking the ground, a dropped
// bow landing.

namespace content {

/// Clip names the effects play.
namespace sound {
inline constexpr const char* fireWork = "FireWork";  ///< a firework bursting
inline constexpr const char* bump = "bump";          ///< a body striking the ground or another body
inline constexpr const char* knock = "knock";        ///< a wooden prop (a dropped bow) striking the ground
}  // namespace sound

/// Registers every sound above.
void registerEffectSounds();

}  // namespace content
