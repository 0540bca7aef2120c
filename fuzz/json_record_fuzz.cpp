// Stored JSON records: any text reads as a record or as the default without throwing, every field
// helper keeps to its type's range, and a record written and read again (the way the catalogue is
// stored) is the same record.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/store/Json.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/meta/catalogue/GlobalCoinFunction.hpp"
#include "game/meta/catalogue/RecordField.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

using game::GlobalCoinFunction;
using game::RecordField;
using Armor = game::ShopArmorList::Armor;

namespace {

bool same(const GlobalCoinFunction::ChestItem& a, const GlobalCoinFunction::ChestItem& b) {
    return a.Coin == b.Coin && a.ArmorPercentage == b.ArmorPercentage && a.DiamondPrice == b.DiamondPrice;
}
bool same(const GlobalCoinFunction::ArmorInformation& a, const GlobalCoinFunction::ArmorInformation& b) {
    return a.Coin == b.Coin && a.DiamondPrice == b.DiamondPrice && a.VideoView == b.VideoView;
}
bool same(const Armor& a, const Armor& b) {
    return a.index == b.index && a.ID == b.ID && a.name == b.name && a.resourcesImage == b.resourcesImage &&
           a.animationImage == b.animationImage && a.SkillDescription == b.SkillDescription &&
           a.boostHealth == b.boostHealth && a.expiryTime == b.expiryTime && a.price == b.price &&
           a.DiamondPrice == b.DiamondPrice && a.video == b.video;
}

/// The record through its stored text: written as the catalogue writes it, then read again.
template <class Record>
Record stored(const Record& record) {
    const std::string text = record.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return eng::json::parseOr(
        text, Record{}, [](const nlohmann::json& j) { return Record::fromJson(j); }, "record");
}

template <class Record>
void checkRecord(std::string_view text) {
    const Record record = eng::json::parseOr(
        text, Record{}, [](const nlohmann::json& j) { return Record::fromJson(j); }, "record");
    FUZZ_CHECK(same(Record::fromJson(record.toJson()), record));
    FUZZ_CHECK(same(stored(record), record));
}

/// Every typed read of a member, which must give a value of its type or the default; where an
/// integer member fits, the strict reader and the clamping one agree.
void readEveryWay(const nlohmann::json& object, const std::string& key) {
    (void)eng::json::value<std::string>(object, key, "");
    (void)eng::json::value<bool>(object, key, false);
    (void)eng::json::value<float>(object, key, 0);
    (void)eng::json::value<double>(object, key, 0);
    (void)eng::json::value<std::int64_t>(object, key, 0);
    (void)eng::json::value<std::uint8_t>(object, key, 0);
    FUZZ_CHECK(std::isfinite(RecordField::readFloat(object, key, 0)));
    const int clamped = RecordField::readInt(object, key, -1);
    if (auto strict = eng::json::number<int>(object.at(key))) FUZZ_CHECK(*strict == clamped);
    FUZZ_CHECK(eng::json::value<int>(object, key, -1) == eng::json::number<int>(object.at(key)).value_or(-1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);

    const nlohmann::json parsed = eng::json::parse(text, "record");
    if (parsed.is_object()) {
        for (const auto& [key, member] : parsed.items()) {
            readEveryWay(parsed, key);
            if (member.is_object())
                for (const auto& [inner, ignored] : member.items()) readEveryWay(member, inner);
        }
    }

    checkRecord<GlobalCoinFunction::ChestItem>(text);
    checkRecord<GlobalCoinFunction::ArmorInformation>(text);
    checkRecord<Armor>(text);
    // The stored catalogue is an array of characters.
    if (parsed.is_array())
        for (const nlohmann::json& entry : parsed)
            if (entry.is_object()) FUZZ_CHECK(same(stored(Armor::fromJson(entry)), Armor::fromJson(entry)));
    return 0;
}
