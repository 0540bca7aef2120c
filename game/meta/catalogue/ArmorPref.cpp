// The stored state of one character (ShopArmorList::ArmorPref).
#include "game/meta/catalogue/ShopArmorList.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/LocalClock.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameStringPreference.hpp"

namespace game {
namespace {

constexpr std::int64_t neverBought = -1;

GameIntegerPreference adsPref(const std::string& key) {
    return {key + "_ads", 0};
}
GameIntegerPreference trialPref(const std::string& key) {
    return {key + "_trial", 0};
}

}  // namespace

bool ShopArmorList::ArmorPref::buy() const {
    return GameStringPreference(key_, "-1").setValue(std::to_string(eng::LocalClock::localMsSinceYear1()));
}

std::int64_t ShopArmorList::ArmorPref::purchaseMoment() const {
    return Parse::tryParseLong(GameStringPreference(key_, "-1").getValue()).value_or(neverBought);
}

float ShopArmorList::ArmorPref::getUsedTime() const {
    std::int64_t elapsedMs;
    // A moment stored far below zero cannot be owned: an overflowing difference reads as forever ago.
    if (__builtin_sub_overflow(eng::LocalClock::localMsSinceYear1(), purchaseMoment(), &elapsedMs))
        elapsedMs = std::numeric_limits<std::int64_t>::max();
    // A purchase in the future (the clock was set back) is not owned yet.
    if (elapsedMs < 0) return 9.223372e18f;
    // Milliseconds to float first, then the division in float: the owned year ends on the 32-bit
    // value, so that a purchase one second short of 365 days ago is still owned.
    return static_cast<float>(elapsedMs) / 1000.0f;
}

float ShopArmorList::ArmorPref::getBuyTime() const {
    return static_cast<float>(purchaseMoment()) / 1000.0f;
}

int ShopArmorList::ArmorPref::getAds() const {
    return adsPref(key_).getValue();
}

bool ShopArmorList::ArmorPref::addAds(int add) const {
    const std::int64_t sum = std::int64_t(getAds()) + add;
    return adsPref(key_).setValue(
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

int ShopArmorList::ArmorPref::getTrialTimes() const {
    return trialPref(key_).getValue();
}

bool ShopArmorList::ArmorPref::setTrialTimes(int times) const {
    return trialPref(key_).setValue(times);
}

}  // namespace game
