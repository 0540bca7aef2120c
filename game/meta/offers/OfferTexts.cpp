/*
 * Builds display strings from a character's catalogue entry and saved state, reading them anew on
 * each call and keeping nothing.
 */
#include "game/meta/offers/OfferTexts.hpp"

#include <cmath>

#include "engine/core/TextFormat.hpp"
#include "game/foundation/language/GameLanguage.hpp"

namespace game {

std::string OfferTexts::health(const ShopArmorList::Armor& armor) {
    // A tie goes to the even number in the default rounding mode: a bonus of 12.5 gives 112, 13.5
    // gives 114.
    return std::to_string(static_cast<long>(std::rint(100 + armor.boostHealth)));
}

std::string OfferTexts::videos(const ShopArmorList::Armor& armor) {
    return "(<color=" + std::string(videoCountColor) + ">" + std::to_string(armor.pref().getAds()) +
           "</color>/" + std::to_string(armor.video) + ")";
}

std::string OfferTexts::titled(std::string_view textID, const ShopArmorList::Armor& armor) {
    return eng::TextFormat::composite(GameLanguage::getText(textID), {armor.name});
}

}  // namespace game
