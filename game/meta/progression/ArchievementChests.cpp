/*
 * Counts chests in the store and loads their pictures; picture names start at 1 but keys at 0, so
 * chest 0 uses "Chest 1" and "chest0", and a missing key counts as 0.
 */
#include "game/meta/progression/ArchievementChests.hpp"

#include <string>

#include "engine/render/SpriteRegistry.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game::achievement_chests {

int chestCount() {
    return 3;
}
std::shared_ptr<eng::Sprite> picture(int chestID) {
    return eng::SpriteRegistry::load("Chest " + std::to_string(chestID + 1));
}
bool add(int chestID) {
    const std::string key = "chest" + std::to_string(chestID);
    return StoreWrite::setInt(key, eng::store().getInt(key, 0) + 1);
}
void open(int) {}

}  // namespace game::achievement_chests
