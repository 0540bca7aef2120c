#pragma once
// Outbound links: sharing the store link, rating the game, the maker's other games.
#include <string_view>

namespace game {

class ShareFunction {
public:
    /// The game's title: share subject and chooser title.
    static constexpr std::string_view GameName = "Tovalunde";
    /// The game's store page: the shared link and the rating target.
    static constexpr std::string_view GameLink = "https://play.example.com/store/apps/details?id=com.bowstring.game";
    /// The maker's page in the store: the more-games target.
    static constexpr std::string_view StoreLink = "https://play.example.com/store/apps/dev?id=bowstring";

    /// Shares the store link as text through the share sheet.
    static void ShareLink();
    /// Opens the store page.
    static void Rate();
    /// Opens the maker's page.
    static void MoreGame();
};

}  // namespace game
