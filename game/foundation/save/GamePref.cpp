/*
 * Reads go straight to the preference store and writes through StoreWrite, so an accepted change
 * is saved at once. Coins and diamonds pass through readBalance and writeBalance, which decipher
 * and encipher decimal text, while the score, the hand setting and the item counters stay plain
 * integers. The add methods read the current value, add with saturatingAdd and write the result
 * back; nothing is cached between calls.
 */
#include "game/foundation/save/GamePref.hpp"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/save/EncryptString.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {
namespace {

/// a + b limited to [0, max], without overflowing on the way.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b, std::int64_t max) {
    std::int64_t sum;
    // Overflow needs both operands of one sign, so the sign of b alone picks the limit: INT64_MAX
    // + 1 gives max, two huge negatives give 0.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? max : 0;
    // With a max of 2147483647, 2147483640 + 10 fits 64 bits and is cut to the max, while 5 + -8
    // becomes 0.
    return sum < 0 ? 0 : sum > max ? max : sum;
}

/// A stored balance deciphered; nullopt when the key is missing.
std::optional<std::int64_t> readBalance(std::string_view key) {
    // Missing stays distinct from unreadable, so a caller's value_or default applies only when
    // nothing was ever stored.
    if (!eng::store().hasKey(key)) return std::nullopt;
    auto value = Parse::tryParseLong(EncryptString::SimpleDecrypt(eng::store().getString(key)));
    if (!value) {
        eng::log::error(fmt::format("GamePref: the stored \"{}\" balance cannot be read; it counts as 0", key));
        return 0;
    }
    return *value < 0 ? 0 : *value;
}

bool writeBalance(std::string_view key, std::int64_t value) {
    // The balance cipher cannot fail on digits; should it ever, keep the old value rather than store
    // plain text that would read back as 0.
    auto cipher = EncryptString::trySimpleEncrypt(std::to_string(value));
    if (!cipher) {
        eng::log::error(fmt::format("GamePref: the \"{}\" balance could not be enciphered; kept as it was", key));
        return false;
    }
    return StoreWrite::setString(key, *cipher);
}

int getCounter(std::string_view key) { return eng::store().getInt(key, 0); }

bool addCounter(std::string_view key, int n) {
    // The sum is already limited to 0..INT_MAX, so the narrowing cast loses nothing.
    return StoreWrite::setInt(
        key, static_cast<int>(saturatingAdd(getCounter(key), n, std::numeric_limits<int>::max())));
}

}  // namespace

int GamePref::getScore() { return eng::store().getInt(scoreKey, 0); }

bool GamePref::updateScore(int score) {
    // A score that does not beat the best answers true without a write, so false means only a
    // refused store.
    return score <= getScore() || StoreWrite::setInt(scoreKey, score);
}

// In a test build with no stored coins, addCoin(-100) starts from 1,000,000 and stores 999,900.
std::int64_t GamePref::getCoin() { return readBalance(coinKey).value_or(isTest ? 1'000'000 : 0); }

bool GamePref::addCoin(std::int64_t amount) {
    return writeBalance(coinKey, saturatingAdd(getCoin(), amount, std::numeric_limits<std::int64_t>::max()));
}

int GamePref::getDiamond() {
    // A deciphered value beyond 32 bits does not parse as a diamond count.
    std::int64_t value = readBalance(diamondKey).value_or(0);
    return value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

bool GamePref::addDiamond(int amount) {
    return writeBalance(diamondKey, saturatingAdd(getDiamond(), amount, std::numeric_limits<int>::max()));
}

int GamePref::getShield() { return getCounter(shieldKey); }
int GamePref::getHealth() { return getCounter(healthKey); }
int GamePref::getFreeze() { return getCounter(freezeKey); }
int GamePref::getSA() { return getCounter(saKey); }
bool GamePref::addShield(int n) {
    return addCounter(shieldKey, n);
}
bool GamePref::addHealth(int n) {
    return addCounter(healthKey, n);
}
bool GamePref::addFreeze(int n) {
    return addCounter(freezeKey, n);
}
bool GamePref::addSA(int n) {
    return addCounter(saKey, n);
}

bool GamePref::isLeftHand() { return eng::store().getInt(handControlKey, 2) == 2; }

bool GamePref::setLeftHand(bool left) {
    return StoreWrite::setInt(handControlKey, left ? 2 : 1);
}

}  // namespace game
