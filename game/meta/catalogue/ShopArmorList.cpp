/*
 * Builds the character catalogue once, from the stored replacement when it is readable and from
 * the built-in rows otherwise, and decides which character is worn. armors() holds the one list,
 * and both the stored selection and the try-out are positions in it. The selection lives in a
 * preference, while the try-out lives only in TrialWeaponID and inTrial. Armor::grant comes back
 * here through setCurrentArmor, so a granted character is also put on.
 */
#include "game/meta/catalogue/ShopArmorList.hpp"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/store/Json.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameStringPreference.hpp"

namespace game {

namespace {

struct Row {
    const char *id, *nameId, *skillId, *image, *animation;
    float boost;
    int price, diamonds, videos;
};

// Row order matters: the position becomes the index that the stored selection refers to, so a row
// inserted in the middle shifts what players have selected. A price of 0 means not sold that way:
// xcap costs 9000 coins or 20 videos, witch only 500 diamonds.
constexpr Row builtIn[] = {
    {"none", "CharacterNormalName", "CharacterNormalSkill", "armor_none_image", "Normal Animation Image", 0,
     0, 0, 0},
    {"santa", "CharacterSantaName", "CharacterSantaSkill", "armor_santa_image", "Santa Animation Image", 10,
     7500, 0, 0},
    {"xcap", "CharacterXCapName", "CharacterXCapSkill", "armor_xcap_image", "X-cap Animation Image", 12, 9000,
     0, 20},
    {"witch", "CharacterWitchName", "CharacterWitchSkill", "armor_witch_image", "Witch Animation Image", 15,
     0, 500, 0},
    {"chevalier", "CharacterChevalierName", "CharacterChevalierSkill", "armor_chevalier_image",
     "Chevalier Animation Image", 20, 30000, 0, 0},
    {"cowboy", "CharacterCowboyName", "CharacterCowboySkill", "armor_cowboy_image", "Cowboy Animation Image",
     30, 40000, 0, 40},
    {"viking", "CharacterVikingName", "CharacterVikingSkill", "armor_viking_image", "Viking Animation Image",
     40, 80000, 0, 0},
    {"zombie", "CharacterZombieName", "CharacterZombieSkill", "armor_zombie_image", "Zombie Animation Image",
     50, 0, 1200, 0},
    {"spiderman", "CharacterSpidermanName", "CharacterSpidermanSkill", "armor_spiderman_image",
     "Spiderman Animation Image", 60, 130000, 0, 120},
    {"ironman", "CharacterIronmanName", "CharacterIronmanSkill", "armor_ironman_image",
     "Ironman Animation Image", 70, 190000, 0, 0},
    {"hulk", "CharacterHulkName", "CharacterHulkSkill", "armor_hulk_image", "Hulk Animation Image", 80,
     200000, 0, 0},
};

// 365 * 86400 seconds, which a float holds exactly.
constexpr float yearSeconds = 31536000;
constexpr std::string_view overrideName = "the stored character catalogue";

// The float maximum makes row 0 owned without a purchase: a never-bought character reads as used
// for about 6.4e10 seconds, well over a year but far below that limit. Names and skills are
// translated here, once.
std::vector<ShopArmorList::Armor> builtInTable() {
    std::vector<ShopArmorList::Armor> out;
    int index = 0;
    for (const Row& r : builtIn) {
        // The first character is owned from the start and never expires.
        const float expiry = index == 0 ? std::numeric_limits<float>::max() : yearSeconds;
        out.push_back({index, r.id, GameLanguage::getText(r.nameId), r.image, r.animation,
                       GameLanguage::getText(r.skillId), r.boost, expiry, r.price, r.diamonds, r.videos});
        ++index;
    }
    return out;
}

/// The stored replacement catalogue; nullopt (with an error line) unless it is an array of more than
/// 10 records.
std::optional<std::vector<ShopArmorList::Armor>> readOverride(std::string_view text) {
    const nlohmann::json parsed = eng::json::parse(text, overrideName);
    if (parsed.is_discarded()) return std::nullopt;
    if (!parsed.is_array() || parsed.size() <= 10) {
        eng::json::logUnreadable(overrideName, "not an array of more than 10 characters");
        return std::nullopt;
    }
    // One bad entry rejects the whole catalogue, because skipping it would move every later
    // character to another position.
    std::vector<ShopArmorList::Armor> out;
    for (const nlohmann::json& record : parsed) {
        if (!record.is_object()) {
            eng::json::logUnreadable(overrideName, fmt::format("entry {} is not a record", out.size()));
            return std::nullopt;
        }
        out.push_back(ShopArmorList::Armor::fromJson(record));
        // Selections and try-outs name rows by position, whatever the record says.
        out.back().index = static_cast<int>(out.size()) - 1;
    }
    return out;
}

GameIntegerPreference currentArmorPref() {
    return {std::string(ShopArmorList::currentArmorKey), 0};
}
GameStringPreference armorsInformationPref() {
    return {std::string(ShopArmorList::armorsInformationKey), ""};
}

}  // namespace

// Built on the first call and kept until the process ends, so returned references stay valid, but
// a catalogue stored later or a language change does not show in it.
const std::vector<ShopArmorList::Armor>& ShopArmorList::armors() {
    static const std::vector<Armor> list = getArmorsInformation();
    return list;
}

std::vector<ShopArmorList::Armor> ShopArmorList::getArmorsInformation() {
    const std::string text = armorsInformationPref().getValue();
    if (!text.empty())
        if (auto stored = readOverride(text)) return std::move(*stored);
    return builtInTable();
}

// The same limit as in readOverride, so a list that would be refused on reading never replaces the
// stored one. Names are written as already translated text and come back unchanged.
void ShopArmorList::updateArmorsInformation(const std::vector<Armor>& list) {
    if (list.size() <= 10) return;
    nlohmann::json records = nlohmann::json::array();
    for (const Armor& armor : list) records.push_back(armor.toJson());
    // Replacing bad UTF-8 keeps the writer from throwing on a text it did not check.
    armorsInformationPref().setValue(records.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

const ShopArmorList::Armor& ShopArmorList::getCurrentArmor() {
    const std::vector<Armor>& list = armors();
    const int stored = currentArmorPref().getValue();
    if (stored < 1 || stored >= static_cast<int>(list.size())) return list.front();
    if (list[stored].isHasBought()) return list[stored];
    // The selection expired: dress the player in the dearest character owned, the later among equals.
    // The fallback is not stored, so buying the selection again brings it back.
    const Armor* dearest = nullptr;
    // Only the coin price counts, so santa at 7500 beats zombie at 0 coins and 1200 diamonds. With
    // >=, an owned witch (0) still wins over the first character (0).
    for (const Armor& armor : list)
        if (armor.isHasBought() && (!dearest || armor.price >= dearest->price)) dearest = &armor;
    return dearest ? *dearest : list.front();
}

// The position is stored unchecked; getCurrentArmor and GetNextUseArmor do the range check when
// they read it.
bool ShopArmorList::setCurrentArmor(int ID) {
    return currentArmorPref().setValue(ID);
}

// A running try-out goes before the stored selection. Ownership is not checked here, unlike in
// getCurrentArmor; a position outside the list, such as 11 with 11 characters, gives 0.
int ShopArmorList::GetNextUseArmor() {
    const int index = inTrial && TrialWeaponID >= 0 ? TrialWeaponID : currentArmorPref().getValue();
    return index >= 0 && index < static_cast<int>(armors().size()) ? index : 0;
}

// A negative position cancels the try-out.
void ShopArmorList::setWeaponTrial(int weaponID) {
    TrialWeaponID = weaponID;
    inTrial = weaponID >= 0;
}

void ShopArmorList::UpdateWeaponTrial() {
    // The first match scene after the grant keeps the try-out; the next one ends it.
    if (inTrial)
        inTrial = false;
    else
        TrialWeaponID = -1;
}

}  // namespace game
