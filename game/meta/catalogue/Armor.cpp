// One character of the catalogue (ShopArmorList::Armor): ownership, purchases, resources and its
// serialised form.
#include "game/meta/catalogue/ShopArmorList.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/store/Json.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/RecordField.hpp"

namespace game {
namespace {

/// Resource names here come from ids and from a stored catalogue, so they must name one resource and
/// nothing that could reach outside the assets.
bool isPlainResourceName(std::string_view name) {
    const bool plain = !name.empty() && name.find("..") == std::string_view::npos &&
                       name.find_first_of("/\\") == std::string_view::npos &&
                       name.find('\0') == std::string_view::npos;
    if (!plain) eng::log::error(fmt::format("ShopArmorList: resource name \"{}\" refused", name));
    return plain;
}

}  // namespace

bool ShopArmorList::Armor::isHasBought() const {
    return pref().getUsedTime() < expiryTime;
}

ShopArmorList::Purchase ShopArmorList::Armor::buyWithCoin() const {
    if (isHasBought()) return Purchase::AlreadyOwned;
    if (price <= 0) return Purchase::NotForSale;
    if (GamePref::getCoin() < price) return Purchase::TooFew;
    // The price and the character are one commit: a crash never takes the coins without granting it.
    eng::PreferenceStore::Transaction purchase(eng::store());
    if (!purchase.active()) return Purchase::Failed;
    GamePref::addCoin(-std::int64_t(price));
    grant();
    return purchase.commit() ? Purchase::Bought : Purchase::Failed;
}

ShopArmorList::Purchase ShopArmorList::Armor::buyWithDiamond() const {
    if (isHasBought()) return Purchase::AlreadyOwned;
    if (DiamondPrice <= 0) return Purchase::NotForSale;
    if (GamePref::getDiamond() < DiamondPrice) return Purchase::TooFew;
    eng::PreferenceStore::Transaction purchase(eng::store());
    if (!purchase.active()) return Purchase::Failed;
    GamePref::addDiamond(-DiamondPrice);
    grant();
    return purchase.commit() ? Purchase::Bought : Purchase::Failed;
}

ShopArmorList::Purchase ShopArmorList::Armor::addVideo() const {
    if (video <= 0) return Purchase::NotForSale;
    // Videos keep counting once the goal is reached, so a character won with videos whose year has
    // passed is granted again by the next one. The count and the grant are one commit: a crash never
    // counts the winning video without granting the character.
    eng::PreferenceStore::Transaction together(eng::store());
    if (!together.active()) return Purchase::Failed;
    pref().addAds(1);
    const bool granted = pref().getAds() >= video;
    if (granted) grant();
    if (!together.commit()) return Purchase::Failed;
    return granted ? Purchase::Bought : Purchase::Counted;
}

bool ShopArmorList::Armor::grant() const {
    return pref().buy() && setCurrentArmor(index);
}

std::shared_ptr<eng::Sprite> ShopArmorList::Armor::getImage() const {
    return isPlainResourceName(resourcesImage) ? eng::SpriteRegistry::load(resourcesImage) : nullptr;
}

eng::GameObject* ShopArmorList::Armor::getAnimationImage() const {
    return isPlainResourceName(animationImage) ? eng::Resources::loadTemplate(animationImage) : nullptr;
}

std::string ShopArmorList::Armor::getTemplateResourcesName() const {
    return "Stickman_" + ID;
}

eng::GameObject* ShopArmorList::Armor::getTemplate() const {
    const std::string name = getTemplateResourcesName();
    return isPlainResourceName(name) ? eng::Resources::loadTemplate(name) : nullptr;
}

nlohmann::json ShopArmorList::Armor::toJson() const {
    return {{"index", index},
            {"ID", ID},
            {"name", name},
            {"resourcesImage", resourcesImage},
            {"animationImage", animationImage},
            {"SkillDescription", SkillDescription},
            {"boostHealth", boostHealth},
            {"expiryTime", expiryTime},
            {"price", price},
            {"DiamondPrice", DiamondPrice},
            {"video", video}};
}

ShopArmorList::Armor ShopArmorList::Armor::fromJson(const nlohmann::json& record) {
    const Armor d;
    return {RecordField::readInt(record, "index", d.index),
            eng::json::value<std::string>(record, "ID", d.ID),
            eng::json::value<std::string>(record, "name", d.name),
            eng::json::value<std::string>(record, "resourcesImage", d.resourcesImage),
            eng::json::value<std::string>(record, "animationImage", d.animationImage),
            eng::json::value<std::string>(record, "SkillDescription", d.SkillDescription),
            RecordField::readFloat(record, "boostHealth", d.boostHealth),
            RecordField::readFloat(record, "expiryTime", d.expiryTime),
            RecordField::readInt(record, "price", d.price),
            RecordField::readInt(record, "DiamondPrice", d.DiamondPrice),
            RecordField::readInt(record, "video", d.video)};
}

}  // namespace game
