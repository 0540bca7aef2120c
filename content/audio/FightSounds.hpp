#pragma once
// The synthesised sounds of a fight: the bow drawn and loosed, arrows striking, the fighters'
// voices, the low-health heartbeat and a boss's war cry.

namespace content {

/// Clip names the fight plays.
namespace sound {
inline constexpr const char* aiming = "aiming";              ///< the bow drawn (archers)
inline constexpr const char* shoot = "shoot";                ///< an arrow loosed
inline constexpr const char* arrowConnect = "arrowConnect";  ///< an arrow sticking in scenery
inline constexpr const char* arrowFlesh = "arrowFlesh";      ///< an arrow sticking in a fighter
inline constexpr const char* beHit = "behit";                ///< a fighter hit
inline constexpr const char* die = "die";                    ///< a fighter's death
inline constexpr const char* heartbeatSlow = "tim dap 50";   ///< low health, looped
inline constexpr const char* heartbeatFast = "tim dap 25";   ///< very low health, looped
inline constexpr const char* scream = "scream";              ///< a boss's war cry as it comes
}  // namespace sound

/// Registers every sound above.
void registerFightSounds();

}  // namespace content
