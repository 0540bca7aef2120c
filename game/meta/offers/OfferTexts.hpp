#pragma once
// The texts the character offers write: the health figure, the videos watched and a title naming the
// character.
#include <string>
#include <string_view>

#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class OfferTexts {
public:
    /// The colour of the watched count.
    static constexpr const char* videoCountColor = "#FFDD18";

    /// The whole number nearest to 100 plus the character's health bonus.
    static std::string health(const ShopArmorList::Armor& armor);
    /// "(" videos watched, in the highlight colour, "/" videos needed ")".
    static std::string videos(const ShopArmorList::Armor& armor);
    /// The localised text `textID`, its {0} the character's name.
    static std::string titled(std::string_view textID, const ShopArmorList::Armor& armor);
};

}  // namespace game
