/*
 * Builds the chest catalogue from a built-in table and lays a stored JSON price list over it. The
 * first use of live loads the list, and chests hands out that same vector from then on.
 * setPriceInformation saves new records and then writes them over the live rows. Both ways go
 * through applyRecords, which changes numbers but never the count or order of rows, so pointers
 * into the catalogue stay valid.
 */
#include "game/meta/rewards/ShopChestList.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/store/Json.hpp"
#include "game/foundation/save/GameStringPreference.hpp"

namespace game {

namespace {

constexpr std::string_view priceListName = "the stored chest prices";

std::vector<ShopChestList::Chest> builtInTable() {
    struct Row {
        const char* name;
        int coins;
        float chance;
        int price;
    };
    constexpr Row rows[] = {
        {"Chest 1", 1000, 20, 100}, {"Chest 2", 2500, 40, 200}, {"Chest 3", 4000, 60, 300}};
    std::vector<ShopChestList::Chest> out;
    // The first value is the vector's size before the push, so it runs 0, 1, 2 and matches the
    // row's position.
    for (const Row& r : rows)
        out.push_back({static_cast<int>(out.size()), r.name, r.name, r.name, r.coins, r.chance, r.price});
    return out;
}

/// The records of a stored price list; none (with an error line) unless it is an array of records.
std::vector<GlobalCoinFunction::ChestItem> readRecords(std::string_view text) {
    if (text.empty()) return {};
    const nlohmann::json parsed = eng::json::parse(text, priceListName);
    if (parsed.is_discarded()) return {};
    // One entry that is not an object rejects the whole list. An empty array passes, since all_of
    // holds for no elements, and yields no records.
    if (!parsed.is_array() ||
        !std::all_of(parsed.begin(), parsed.end(), [](const auto& r) { return r.is_object(); })) {
        eng::json::logUnreadable(priceListName, "not an array of records");
        return {};
    }
    std::vector<GlobalCoinFunction::ChestItem> out;
    for (const nlohmann::json& record : parsed)
        out.push_back(GlobalCoinFunction::ChestItem::fromJson(record));
    return out;
}

/// Writes the records over the rows. Stored numbers are not trusted: a negative price would pay
/// diamonds for a chest, so every number is at least 0.
void applyRecords(std::vector<ShopChestList::Chest>& rows,
                  const std::vector<GlobalCoinFunction::ChestItem>& records) {
    // Extra records are ignored, and rows without one keep their numbers: two records laid over
    // the built-in table leave Chest 3 at 4000 coins, 60 and 300.
    for (std::size_t i = 0; i < std::min(rows.size(), records.size()); ++i) {
        rows[i].RewardCoin = std::max(records[i].Coin, 0);
        rows[i].RewardChampion = std::max(records[i].ArmorPercentage, 0.0f);
        rows[i].price = std::max(records[i].DiamondPrice, 0);
    }
}

GameStringPreference priceList() {
    return {std::string(ShopChestList::ChestPriceKey), ""};
}

std::vector<ShopChestList::Chest>& live() {
    static std::vector<ShopChestList::Chest> list =
        ShopChestList::withPriceInformation(priceList().getValue());
    return list;
}

}  // namespace

const std::vector<ShopChestList::Chest>& ShopChestList::chests() {
    return live();
}

std::vector<ShopChestList::Chest> ShopChestList::withPriceInformation(std::string_view stored) {
    std::vector<Chest> rows = builtInTable();
    applyRecords(rows, readRecords(stored));
    return rows;
}

bool ShopChestList::setPriceInformation(const std::vector<GlobalCoinFunction::ChestItem>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : records) list.push_back(record.toJson());
    // Saving comes first, so when the store refuses, the live rows keep their old numbers.
    if (!priceList().setValue(list.dump())) return false;
    applyRecords(live(), records);
    return true;
}

}  // namespace game
