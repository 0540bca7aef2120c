/*
 * Keeps a fixed table of eight weapons apart from the player's state, which is one stored integer
 * for the active index and one stored boolean per weapon for ownership. The table is built once,
 * while the queries go through the two preference helpers below, so a purchase shows up without
 * rebuilding anything. Buying and activating are separate steps: a caller that wants both calls
 * buy() and then setActive().
 */
#include "game/meta/catalogue/WeaponPref.hpp"

#include <fmt/format.h>

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GameBooleanPreference.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {
namespace {

GameIntegerPreference activePref() {
    return {std::string(WeaponPref::weaponActiveKey), 0};
}

// The resource name is part of the key, as in "WP.tSpearman", so renaming a resource would lose
// the ownership stored under the old name.
GameBooleanPreference ownPref(const std::string& resourceName) {
    return {std::string(WeaponPref::weaponTakeOwnKey) + resourceName, false};
}

// Both text ids are translated here, once per row. A multiplier of 3 makes the power text begin
// with "x3", followed by the coloured kind.
WeaponPref::WeaponProperty row(int index, const char* resourceName, const char* nameId, int price,
                               float damage, int multiplier, const char* powerTypeId) {
    return {index,
            resourceName,
            GameLanguage::getText(nameId),
            price,
            damage,
            "",
            fmt::format("x{} <color=#73d0de>{}</color>", multiplier, GameLanguage::getText(powerTypeId))};
}

}  // namespace

WeaponPref::WeaponProperty::WeaponProperty(int index, std::string resourceName, std::string name, int price,
                                           float damage, std::string delayDescribe,
                                           std::string superDamageDescribe)
    : resourceName(std::move(resourceName)),
      name(std::move(name)),
      delayDescribe(std::move(delayDescribe)),
      superDamageDescribe(std::move(superDamageDescribe)),
      index(index),
      price(price),
      damage(damage) {}

bool WeaponPref::WeaponProperty::isTakeOwn() const {
    // Index 0 counts as owned with no stored flag, so there is a usable weapon even with an empty
    // store.
    return index == 0 || ownPref(resourceName).getValue();
}

bool WeaponPref::WeaponProperty::isActive() const {
    return activePref().getValue() == index;
}

bool WeaponPref::WeaponProperty::setActive() const {
    return activePref().setValue(index);
}

bool WeaponPref::WeaponProperty::buy(bool free) const {
    // Owning it already costs nothing: a second tap must not charge again.
    if (isTakeOwn()) return true;
    if (!free && GamePref::getCoin() < price) return false;
    // The weapon and its price are one commit: a crash never keeps one without the other.
    eng::PreferenceStore::Transaction purchase(eng::store());
    // Without an active transaction the two writes below would not be tied together, so neither is
    // attempted.
    if (!purchase.active()) return false;
    ownPref(resourceName).setValue(true);
    // The price is widened to 64 bits before its sign changes; a price of 500 adds -500 to the
    // balance.
    if (!free) GamePref::addCoin(-std::int64_t(price));
    return purchase.commit();
}

// The index is what setActive() stores, so reordering rows would turn a saved choice into a
// different weapon.
const std::array<WeaponPref::WeaponProperty, 8>& WeaponPref::weapons() {
    static const std::array<WeaponProperty, 8> list{
        row(0, "Bowman", "ShopWeaponArcherName", 0, 0.5f, 2, "ShopWeaponPropertyPowerTypeNumber"),
        row(1, "Spearman", "ShopWeaponSpearName", 500, 0.8f, 2, "ShopWeaponPropertyPowerTypeDamage"),
        row(2, "Snowboy", "ShopWeaponSnowBallName", 2000, 0.7f, 2, "ShopWeaponPropertyPowerTypeNumber"),
        row(3, "StickmanKnife", "ShopWeaponKnifeName", 5000, 0.6f, 2, "ShopWeaponPropertyPowerTypeDamage"),
        row(4, "StickmanBigArrow", "ShopWeaponBigArrowName", 12000, 0.8f, 2,
            "ShopWeaponPropertyPowerTypeDamage"),
        row(5, "StickmanMagicCard", "ShopWeaponMagicCardName", 25000, 0.6f, 3,
            "ShopWeaponPropertyPowerTypeNumber"),
        row(6, "StickmanAxe", "ShopWeaponAxeName", 15000, 0.8f, 3, "ShopWeaponPropertyPowerTypeNumber"),
        row(7, "StickmanGrenade", "ShopWeaponGrenadeName", 50000, 1.0f, 2,
            "ShopWeaponPropertyPowerTypeDamage"),
    };
    return list;
}

const WeaponPref::WeaponProperty* WeaponPref::getCurrentActiveWeapon() {
    const int active = activePref().getValue();
    for (const WeaponProperty& weapon : weapons())
        if (weapon.index == active) return &weapon;
    return nullptr;
}

int WeaponPref::GetNextUseWeapon() {
    const WeaponProperty* active = getCurrentActiveWeapon();
    return active ? active->index : -1;
}

// With a stored index of 9 no row matches: getCurrentActiveWeapon() gives null, GetNextUseWeapon()
// gives -1, and this returns the Bowman.
const WeaponPref::WeaponProperty& WeaponPref::getActiveWeaponOrFirst() {
    const WeaponProperty* active = getCurrentActiveWeapon();
    return active ? *active : weapons().front();
}

}  // namespace game
