// The stored chest prices: any text gives the three chests without throwing, every number at least
// 0 and finite, the chests beyond the list's records as built, and a list written back from the
// chests (the way the game stores one) reads as the same chests.
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/store/PreferenceStore.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/meta/rewards/ShopChestList.hpp"

using game::ShopChestList;

namespace {

bool sameNumbers(const ShopChestList::Chest& a, const ShopChestList::Chest& b) {
    return a.RewardCoin == b.RewardCoin && a.RewardChampion == b.RewardChampion && a.price == b.price;
}

/// How many rows a text replaces: the records of an array of records, none for anything else.
std::size_t records(std::string_view text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) return 0;
    for (const auto& r : parsed)
        if (!r.is_object()) return 0;
    return parsed.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    static const std::vector<ShopChestList::Chest> builtIn = ShopChestList::withPriceInformation("");
    const std::vector<ShopChestList::Chest> chests = ShopChestList::withPriceInformation(text);
    FUZZ_CHECK(chests.size() == builtIn.size());
    const std::size_t replaced = records(text);
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const ShopChestList::Chest& c = chests[i];
        FUZZ_CHECK(c.RewardCoin >= 0 && c.price >= 0);
        FUZZ_CHECK(std::isfinite(c.RewardChampion) && c.RewardChampion >= 0);
        FUZZ_CHECK(c.index == builtIn[i].index && c.ResourceImage == builtIn[i].ResourceImage);
        if (i >= replaced) FUZZ_CHECK(sameNumbers(c, builtIn[i]));
    }

    std::vector<game::GlobalCoinFunction::ChestItem> list;
    for (const ShopChestList::Chest& c : chests) list.push_back({c.RewardCoin, c.RewardChampion, c.price});
    FUZZ_CHECK(ShopChestList::setPriceInformation(list));
    const std::vector<ShopChestList::Chest> again =
        ShopChestList::withPriceInformation(eng::store().getString(ShopChestList::ChestPriceKey));
    for (std::size_t i = 0; i < chests.size(); ++i) {
        FUZZ_CHECK(sameNumbers(again[i], chests[i]));
        FUZZ_CHECK(sameNumbers(ShopChestList::chests()[i], chests[i]));
    }
    return 0;
}
