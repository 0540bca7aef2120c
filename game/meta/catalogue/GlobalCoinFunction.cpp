/*
 * Writes the two price records as JSON objects and reads them back under the same keys. Reading
 * goes through RecordField, one call per field, so one bad field falls back to its default without
 * losing the others.
 */
#include "game/meta/catalogue/GlobalCoinFunction.hpp"

#include <nlohmann/json.hpp>

#include "game/meta/catalogue/RecordField.hpp"

namespace game {

nlohmann::json GlobalCoinFunction::ChestItem::toJson() const {
    return {{"Coin", Coin}, {"ArmorPercentage", ArmorPercentage}, {"DiamondPrice", DiamondPrice}};
}

GlobalCoinFunction::ChestItem GlobalCoinFunction::ChestItem::fromJson(const nlohmann::json& record) {
    // A default-built record supplies the fallbacks, so the defaults are set only in the struct's
    // member initialisers.
    const ChestItem d;
    return {RecordField::readInt(record, "Coin", d.Coin),
            RecordField::readFloat(record, "ArmorPercentage", d.ArmorPercentage),
            RecordField::readInt(record, "DiamondPrice", d.DiamondPrice)};
}

nlohmann::json GlobalCoinFunction::ArmorInformation::toJson() const {
    return {{"Coin", Coin}, {"DiamondPrice", DiamondPrice}, {"VideoView", VideoView}};
}

GlobalCoinFunction::ArmorInformation GlobalCoinFunction::ArmorInformation::fromJson(
    const nlohmann::json& record) {
    const ArmorInformation d;
    // Filled by position: the order must follow the member declarations, since swapping two ints
    // would still compile.
    return {RecordField::readInt(record, "Coin", d.Coin),
            RecordField::readInt(record, "DiamondPrice", d.DiamondPrice),
            RecordField::readInt(record, "VideoView", d.VideoView)};
}

}  // namespace game
