#pragma once
// The character catalogue: eleven characters with their pictures, health bonus and prices, a year of
// ownership once bought, the selected character and a one-match free try-out slot. The catalogue is
// built once per process; ownership and selection are read from the store at the moment of asking.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

class ShopArmorList {
public:
    /// How an attempt to buy a character ended.
    enum class Purchase {
        Bought,        ///< paid (or earned) and granted: owned for a year from now and selected
        AlreadyOwned,  ///< owned already; nothing was paid
        NotForSale,    ///< not sold this way (a price of 0, or no video offer)
        TooFew,        ///< the balance is below the price; nothing changed
        Counted,       ///< the video was counted; more are needed before the character is granted
        Failed,        ///< the store refused the purchase's writes; nothing changed
    };

    /// The stored state of one character: purchase moment, videos watched and try-outs.
    class ArmorPref {
    public:
        explicit ArmorPref(std::string key) : key_(std::move(key)) {}

        /// Makes now the purchase moment: grants the character, or renews it, for its expiry time.
        /// False when the store refused.
        bool buy() const;
        /// Seconds since the purchase; about 6.4e10 when never bought, 9.223372e18 when the purchase
        /// lies in the future (the clock was set back).
        float getUsedTime() const;
        /// The purchase moment in seconds since year 1; -0.001 when never bought.
        float getBuyTime() const;
        /// Rewarded videos watched toward the character (never reset).
        int getAds() const;
        /// Adds to the watched videos (saturating) and saves; false when the store refused.
        bool addAds(int add) const;
        /// The try-out counter of the character.
        int getTrialTimes() const;
        /// Stores the try-out counter and saves; false when the store refused.
        bool setTrialTimes(int times) const;

        /// The key of the purchase moment; "_ads" and "_trial" follow it for the two counters.
        const std::string& key() const { return key_; }

    private:
        /// The stored purchase moment in local ms since year 1; -1 when never bought or unreadable.
        std::int64_t purchaseMoment() const;

        std::string key_;
    };

    /// One character of the catalogue.
    struct Armor {
        int index = 0;                 ///< position in the catalogue
        std::string ID;                ///< identifier; the fighter template is "Stickman_" + ID
        std::string name;              ///< localised display name
        std::string resourcesImage;    ///< the shop picture's sprite name
        std::string animationImage;    ///< the animated preview's template name
        std::string SkillDescription;  ///< localised skill text
        float boostHealth = 0;         ///< health bonus over 100
        float expiryTime = 0;          ///< seconds a purchase lasts
        int price = 0;                 ///< coin price; 0: sold for diamonds
        int DiamondPrice = 0;          ///< diamond price
        int video = 0;                 ///< rewarded videos that also grant it; 0: no video offer

        /// The character's stored state (key ID + "pref").
        ArmorPref pref() const { return ArmorPref(ID + "pref"); }
        /// Whether the player owns it now: bought less than `expiryTime` seconds ago.
        bool isHasBought() const;

        /// Buys it for `price` coins; a price of 0 is no free purchase.
        Purchase buyWithCoin() const;
        /// Buys it for `DiamondPrice` diamonds; a price of 0 is no free purchase.
        Purchase buyWithDiamond() const;
        /// Counts one rewarded video watched to the end; the `video`-th grants it (again, once expired).
        Purchase addVideo() const;
        /// Grants it for a year from now and selects it; false when the store refused either.
        bool grant() const;

        /// The shop picture; null (with an error line) when missing or the name is refused.
        std::shared_ptr<eng::Sprite> getImage() const;
        /// The animated preview template; null when missing or refused.
        eng::GameObject* getAnimationImage() const;
        /// "Stickman_" + ID.
        std::string getTemplateResourcesName() const;
        /// The fighter template that dresses a fighter as this character; null when missing or refused.
        eng::GameObject* getTemplate() const;

        /// The serialised form (every field but the stored state).
        nlohmann::json toJson() const;
        /// A record from its serialised form; missing or mistyped fields keep their defaults.
        static Armor fromJson(const nlohmann::json& record);
    };

    /// Preference key (integer) of the selected character's index.
    static constexpr std::string_view currentArmorKey = "currentArmor";
    /// Preference key (text) of an optional JSON replacement of the catalogue.
    static constexpr std::string_view armorsInformationKey = "ArmorsInformation";

    /// Character index granted for a free try-out, -1 for none.
    static inline int TrialWeaponID = -1;
    /// Set from the moment a try-out is granted until the next match scene wakes.
    static inline bool inTrial = false;

    /// The catalogue, built on first read (texts in the language active then) and kept.
    static const std::vector<Armor>& armors();
    /// A freshly built catalogue: the stored replacement when it holds more than 10 records, else the
    /// built-in table.
    static std::vector<Armor> getArmorsInformation();
    /// Stores `list` as the replacement catalogue when it holds more than 10 records.
    static void updateArmorsInformation(const std::vector<Armor>& list);

    /// The character to dress the player in: the selected one while owned, else the owned one with
    /// the highest coin price; the first for a selection outside the catalogue.
    static const Armor& getCurrentArmor();
    /// Selects a character by catalogue index and saves; false when the store refused.
    static bool setCurrentArmor(int ID);
    /// The index of the try-out character while one is granted, else the selected index (the first
    /// when the stored one lies outside the catalogue); no ownership test.
    static int GetNextUseArmor();

    /// The try-out character's index, -1 for none.
    static int getWeaponTrial() { return TrialWeaponID; }
    /// Grants a free try-out of a character for the next match scene (-1: none).
    static void setWeaponTrial(int weaponID);
    /// Called when a match scene wakes: the granted try-out applies to this scene, the one before ends.
    static void UpdateWeaponTrial();
};

}  // namespace game
