#pragma once
// The weapon catalogue: eight weapons with their prices, damage bars and power texts, which of them the
// player owns and which one is active. Ownership and the active weapon are read from the store at the
// moment of asking.
#include <array>
#include <string>
#include <string_view>

namespace game {

class WeaponPref {
public:
    /// One weapon of the catalogue.
    struct WeaponProperty {
        WeaponProperty(int index, std::string resourceName, std::string name, int price, float damage,
                       std::string delayDescribe, std::string superDamageDescribe);

        std::string resourceName;   ///< the weapon's key and the name of the fighter template carrying it
        std::string name;           ///< localised display name
        std::string delayDescribe;  ///< reload text (empty for every weapon)
        std::string superDamageDescribe;  ///< the power-shot text: multiplier, then its kind, coloured
        int index;                        ///< position in the catalogue
        int price;                        ///< coin price
        float damage;                     ///< fill of the shop's damage bar, 0 to 1

        /// Whether the player owns it (the first weapon always).
        bool isTakeOwn() const;
        /// Whether it is the active weapon.
        bool isActive() const;
        /// Makes it the active weapon and saves; false when the store refused.
        bool setActive() const;
        /// Makes it owned: `free`, or for `price` coins when the balance allows (false and no change
        /// otherwise, or when the store refused the purchase). Owning it already costs nothing. It
        /// does not make the weapon active.
        bool buy(bool free) const;
    };

    /// Preference key (integer) of the active weapon's index; missing means 0.
    static constexpr std::string_view weaponActiveKey = "WP.a";
    /// Prefix of the ownership keys: "WP.t" + resource name holds 1 once the weapon is owned.
    static constexpr std::string_view weaponTakeOwnKey = "WP.t";

    /// Weapon index to try in the next endless match, -1 for none (not stored).
    static inline int TrialWeapon = -1;

    /// The catalogue, built on first use (texts in the language active then) and kept.
    static const std::array<WeaponProperty, 8>& weapons();
    /// The active weapon; null when the stored index names no weapon.
    static const WeaponProperty* getCurrentActiveWeapon();
    /// The active weapon's index; -1 when the stored index names no weapon.
    static int GetNextUseWeapon();
    /// The active weapon, or the first one when the stored index names none: for callers that need a
    /// fighter template whatever the store holds.
    static const WeaponProperty& getActiveWeaponOrFirst();
};

}  // namespace game
