/*
 * Keeps each item count in its own integer preference; the public functions only pick a key, and
 * get and add build the preference anew on every call, so nothing is cached here.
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

bool add(std::string_view key, int add) {
    // Spending more than the stock holds is not refused, so check the count first: 5 + -8 gives -3
    // and stores 0. The 64-bit sum cannot overflow.
    const std::int64_t sum = std::int64_t(get(key)) + add;
    return stock(key).setValue(
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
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
bool ItemPref::addHealthItem(int n) {
    return add(healthKey, n);
}
bool ItemPref::addSuperDamageItem(int n) {
    return add(superdamageKey, n);
}
bool ItemPref::addShieldItem(int n) {
    return add(shieldKey, n);
}
bool ItemPref::addFreezeItem(int n) {
    return add(freezeKey, n);
}

}  // namespace game
