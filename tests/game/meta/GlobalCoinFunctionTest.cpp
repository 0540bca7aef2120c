// The stored price records of chests and characters.
#include "game/meta/catalogue/GlobalCoinFunction.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using game::GlobalCoinFunction;

// Sends price records through toJson and fromJson and expects the checked numbers back, then
// parses unsuitable input: a Coin of "many" and an array in place of an object both have to read
// as 0 instead of throwing, so a damaged record still yields usable prices.
TEST(GlobalCoinFunctionTest, PriceRecordsRoundTripAndDefaultMissingFields) {
    const GlobalCoinFunction::ChestItem chest{1500, 12.5f, 30};
    const auto readChest = GlobalCoinFunction::ChestItem::fromJson(chest.toJson());
    EXPECT_EQ(readChest.Coin, 1500);
    EXPECT_FLOAT_EQ(readChest.ArmorPercentage, 12.5f);
    EXPECT_EQ(readChest.DiamondPrice, 30);
    const GlobalCoinFunction::ArmorInformation prices{7500, 40, 20};
    EXPECT_EQ(GlobalCoinFunction::ArmorInformation::fromJson(prices.toJson()).VideoView, 20);
    const auto partial = GlobalCoinFunction::ChestItem::fromJson(nlohmann::json{{"Coin", "many"}});
    EXPECT_EQ(partial.Coin, 0);
    EXPECT_EQ(GlobalCoinFunction::ArmorInformation::fromJson(nlohmann::json::array()).DiamondPrice, 0);
}

}  // namespace
