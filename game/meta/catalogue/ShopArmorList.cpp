#include "game/meta/catalogue/ShopArmorList.hpp"

#include <limits>

#include "game/foundation/language/GameLanguage.hpp"

namespace game {

namespace {

struct Row {
    const char *id, *nameId, *skillId, *image, *animation;
    float boost;
    int price, diamonds, videos;
};

constexpr Row builtIn[] = {
    {"none", "CharacterNormalName", "CharacterNormalSkill", "armor_none_image", "Normal Animation Image", 0, 0, 0, 0},
    {"santa", "CharacterSantaName", "CharacterSantaSkill", "armor_santa_image", "Santa Animation Image", 10, 7500, 0, 0},
    {"xcap", "CharacterXCapName", "CharacterXCapSkill", "armor_xcap_image", "X-cap Animation Image", 12, 9000, 0, 20},
    {"witch", "CharacterWitchName", "CharacterWitchSkill", "armor_witch_image", "Witch Animation Image", 15, 0, 500, 0},
    {"chevalier", "CharacterChevalierName", "CharacterChevalierSkill", "armor_chevalier_image",
     "Chevalier Animation Image", 20, 30000, 0, 0},
    {"cowboy", "CharacterCowboyName", "CharacterCowboySkill", "armor_cowboy_image", "Cowboy Animation Image", 30,
     40000, 0, 40},
    {"viking", "CharacterVikingName", "CharacterVikingSkill", "armor_viking_image", "Viking Animation Image", 40,
     80000, 0, 0},
    {"zombie", "CharacterZombieName", "CharacterZombieSkill", "armor_zombie_image", "Zombie Animation Image", 50, 0,
     1200, 0},
    {"spiderman", "CharacterSpidermanName", "CharacterSpidermanSkill", "armor_spiderman_image",
     "Spiderman Animation Image", 60, 130000, 0, 120},
    {"ironman", "CharacterIronmanName", "CharacterIronmanSkill", "armor_ironman_image", "Ironman Animation Image", 70,
     190000, 0, 0},
    {"hulk", "CharacterHulkName", "CharacterHulkSkill", "armor_hulk_image", "Hulk Animation Image", 80, 200000, 0, 0},
};

constexpr float yearSeconds = 31536000;

}  // namespace

const std::vector<ShopArmorList::Armor>& ShopArmorList::armors() {
    static const std::vector<Armor> list = [] {
        std::vector<Armor> out;
        int index = 0;
        for (const Row& r : builtIn) {
            // The first character is owned from the start and never expires.
            float expiry = index == 0 ? std::numeric_limits<float>::max() : yearSeconds;
            out.push_back({index, r.id, GameLanguage::getText(r.nameId), r.image, r.animation,
                           GameLanguage::getText(r.skillId), r.boost, expiry, r.price, r.diamonds, r.videos});
            ++index;
        }
        return out;
    }();
    return list;
}

}  // namespace game
