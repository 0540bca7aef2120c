#pragma once
// The synthesised sounds: button click, start cues, the best-score tune, the purchase chime and the
// short music loops; the fight's own sounds are in FightSounds.hpp, the effects' in EffectSounds.hpp.

namespace content {

/// Clip names of the music player (the menu and match loops) and the start cues.
namespace sound {
inline constexpr const char* click = "touch3_01";     ///< button press
inline constexpr const char* ting = "ting";           ///< first start cue
inline constexpr const char* ready = "ready";         ///< second start cue
inline constexpr const char* win = "win";             ///< a new best score
inline constexpr const char* buy = "mua vat pham";    ///< something bought in the shop
inline constexpr const char* chestReward = "chestReward";  ///< what an opened chest held
inline constexpr const char* menu1 = "musicMenu1";    ///< loud menu loop
inline constexpr const char* menu2 = "musicMenu2";    ///< loud menu loop, second tune
inline constexpr const char* match1 = "musicMatch1";  ///< quiet match loop
inline constexpr const char* match2 = "musicMatch2";  ///< quiet match loop, second tune
}  // namespace sound

/// Registers every sound above, the fight's and the effects'.
void registerSounds();

}  // namespace content
