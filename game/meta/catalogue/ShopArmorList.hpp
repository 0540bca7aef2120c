#pragma once
// The character catalogue: eleven characters with their pictures, health bonus and prices.
#include <string>
#include <vector>

namespace game {

class ShopArmorList {
public:
    /// One character of the catalogue.
    struct Armor {
        int index = 0;                  ///< position in the catalogue
        std::string ID;                 ///< identifier; the fighter template is "Stickman_" + ID
        std::string name;               ///< localised display name
        std::string resourcesImage;     ///< the shop picture's sprite name
        std::string animationImage;     ///< the animated preview's template name
        std::string SkillDescription;   ///< localised skill text
        float boostHealth = 0;          ///< health bonus over 100
        float expiryTime = 0;           ///< seconds a purchase lasts
        int price = 0;                  ///< coin price; 0: sold for diamonds
        int DiamondPrice = 0;           ///< diamond price
        int video = 0;                  ///< rewarded videos that also grant it; 0: no video offer
    };

    /// The catalogue, built on first read (texts looked up in the player's language).
    static const std::vector<Armor>& armors();
};

}  // namespace game
