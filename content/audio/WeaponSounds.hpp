#pragma once
// The synthesised sounds of bombs and skills: the two bomb blasts and the web.

namespace content {

namespace sound {
inline constexpr const char* bombFree = "bombFree";      ///< a bomb that caught nobody
inline constexpr const char* bombDamage = "bombDamage";  ///< a bomb that killed
inline constexpr const char* web = "web";                ///< a web wrapping a fighter
}  // namespace sound

/// Registers the sounds above.
void registerWeaponSounds();

}  // namespace content
