#pragma once
// Price records kept as stored JSON: a chest's contents and price (read by the chest shop's stored
// price list) and a character's prices.
#include <nlohmann/json_fwd.hpp>

namespace game {

class GlobalCoinFunction {
public:
    /// What one kind of chest holds and costs.
    struct ChestItem {
        int Coin = 0;               ///< coins the chest holds
        float ArmorPercentage = 0;  ///< chance in percent that the chest holds a character
        int DiamondPrice = 0;       ///< diamond price

        /// The serialised form.
        nlohmann::json toJson() const;
        /// A record from its serialised form; missing or mistyped fields keep their defaults.
        static ChestItem fromJson(const nlohmann::json& record);
    };

    /// A character's prices.
    struct ArmorInformation {
        int Coin = 0;          ///< coin price
        int DiamondPrice = 0;  ///< diamond price
        int VideoView = 0;     ///< rewarded videos that grant it

        /// The serialised form.
        nlohmann::json toJson() const;
        /// A record from its serialised form; missing or mistyped fields keep their defaults.
        static ArmorInformation fromJson(const nlohmann::json& record);
    };
};

}  // namespace game
