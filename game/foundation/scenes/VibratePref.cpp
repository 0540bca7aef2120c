/*
 * Stores the switch as 1 or 0; a missing entry reads as on, any value but 1 as off.
 */
#include "game/foundation/scenes/VibratePref.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

bool VibratePref::IsVibrate() { return eng::store().getInt(vibrateKey, 1) == 1; }
void VibratePref::SetVibrate(bool on) { StoreWrite::setInt(vibrateKey, on ? 1 : 0); }

}  // namespace game
