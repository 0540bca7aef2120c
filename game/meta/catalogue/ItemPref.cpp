/*
 * Keeps four item counters as integer preferences, one per key. The public getters and adders only
 * pick the key; the shared get and add do the work.
 */
#include "game/meta/catalogue/ItemPref.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/foundation/save/GameIntegerPreference.hpp"

namespace game {
namespace {

GameIntegerPreference stock(std::string_view key) {
    return {std::string(key), 5};
}

int get(std::string_view key) {
    return stock(key).getValue();
}

void add(std::string_view key, int add) {
    // Summed in 64 bits so that a stock near the int maximum cannot overflow before the clamp.
    // Spending 3 from a stock of 2 gives -1 and stores 0.
    const std::int64_t sum = std::int64_t(get(key)) + add;
    stock(key).setValue(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace

int ItemPref::getHealthItem() {
    return get(healthKey);
}
int ItemPref::getSuperDamageItem() {
    return get(superdamageKey);
}
int ItemPref::getShieldItem() {
    return get(shieldKey);
}
int ItemPref::getFreezeItem() {
    return get(freezeKey);
}
void ItemPref::addHealthItem(int n) {
    add(healthKey, n);
}
void ItemPref::addSuperDamageItem(int n) {
    add(superdamageKey, n);
}
void ItemPref::addShieldItem(int n) {
    add(shieldKey, n);
}
void ItemPref::addFreezeItem(int n) {
    add(freezeKey, n);
}

}  // namespace game
