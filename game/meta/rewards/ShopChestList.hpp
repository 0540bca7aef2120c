#pragma once
// The three chests of the shop: bought with diamonds, opened one at a time for their coins and a
// chance of a character not owned yet, which is then equipped. The catalogue is built once per
// process; a stored price list may replace its numbers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/catalogue/GlobalCoinFunction.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace eng {
class Sprite;
}

namespace game {

class ShopChestList {
public:
    /// What opening a chest gave.
    struct Opening {
        bool opened = false;  ///< the store took it: one chest fewer, its coins paid
        const ShopArmorList::Armor* character =
            nullptr;  ///< the character won (granted and equipped), if any
    };

    /// How an attempt to buy a chest ended.
    enum class Purchase {
        Bought,  ///< paid and counted among the owned chests
        TooFew,  ///< the diamonds are below the price; nothing changed
        Failed,  ///< the store refused the purchase's writes; nothing changed
    };

    /// One chest of the catalogue.
    struct Chest {
        int index = 0;              ///< row number, 0 to 2
        std::string NameID;         ///< name identifier (the same as the name)
        std::string Name;           ///< name
        std::string ResourceImage;  ///< the closed chest's sprite; the open one is this + " Open"
        int RewardCoin = 0;         ///< coins paid when opened
        float RewardChampion = 0;   ///< chance in percent of a character
        int price = 0;              ///< price in diamonds

        /// The owned chests of this row.
        int getNumber() const;
        /// Adds to the owned chests of this row (never below 0) and saves; false when the store refused.
        bool addNumber(int add) const;
        /// The closed chest's sprite.
        std::shared_ptr<eng::Sprite> getImage() const;
        /// The open chest's sprite.
        std::shared_ptr<eng::Sprite> getImageOpen() const;
        /// Opens this chest in its popup.
        void Open() const;

        /// Buys one for its diamond price, price and chest in one commit.
        Purchase buy() const;
        /// Opens one owned chest of this row in one commit: one fewer owned (never below 0), its coins
        /// paid and, when `draw` (0 to 100) is below the chance and some character other than the
        /// first is not owned, one of those granted for its year and equipped: the one `pick(n)`
        /// names among the n candidates in catalogue order. Nothing changes when the store refused.
        Opening open(float draw, const std::function<int(int n)>& pick) const;
    };

    /// Preference key (text) of the stored price list: a JSON array of ChestItem records.
    static constexpr std::string_view ChestPriceKey = "ChestPrice";

    /// The catalogue, built on first use with the stored price list applied.
    static const std::vector<Chest>& chests();
    /// The built-in catalogue with the price list `stored` applied: its record i (for the first
    /// three) gives row i's coins, chance and price, each at least 0. A text that is not an array of
    /// records (empty included) changes nothing.
    static std::vector<Chest> withPriceInformation(std::string_view stored);
    /// Stores the records as the price list and applies them to the catalogue; false (and nothing
    /// changed) when the store refused.
    static bool setPriceInformation(const std::vector<GlobalCoinFunction::ChestItem>& records);
    /// The first chest in row order of which one is owned; null when none is.
    static const Chest* getAvailableChest();
};

}  // namespace game
