/*
 * Keeps one saved integer per chest row under a key such as "chest2", and changes it by reading,
 * adding and clamping.
 */
#include "game/meta/rewards/ShopChestPref.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/foundation/save/GameIntegerPreference.hpp"

namespace game {
namespace {

GameIntegerPreference count(int ID) {
    return {std::string(ShopChestPref::chestKey) + std::to_string(ID), 0};
}

}  // namespace

int ShopChestPref::getChest(int ID) {
    return count(ID).getValue();
}

bool ShopChestPref::addChest(int ID, int add) {
    // Added in 64 bits, so a large `add` meets the clamp instead of overflowing int.
    const std::int64_t sum = std::int64_t(getChest(ID)) + add;
    return count(ID).setValue(
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace game
