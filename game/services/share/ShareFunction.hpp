#pragma once
// Outbound links: sharing the game's store link, rating the game, the maker's other games, and a
// share of a screenshot.
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/Routine.hpp"

namespace game {

class ShareFunction {
public:
    /// File name of the screen capture.
    static constexpr std::string_view screenshotName = "zentavio.png";
    /// The game's title: share subject and chooser title.
    static constexpr std::string_view GameName = "Tovalunde";

    /// Where the capture lands: the data folder + "/" + screenshotName.
    static std::filesystem::path screenShotPath();
    /// The game's store page: the shared link and the rating target.
    static std::string_view GameLink();
    /// The maker's page in the store: the more-games target.
    static std::string_view StoreLink();

    /// Shares the store link as text through the share sheet.
    static void ShareLink();
    /// The same as ShareLink: no picture is attached.
    static void ShareImage();
    /// Opens the store page.
    static void Rate();
    /// Opens the maker's page.
    static void MoreGame();
    /// Replaces the capture file with what the screen shows now.
    static void UpdateShareImage();
    /// Waits (in real time, at most 10 s) for the capture file, shares it with an invitation, then
    /// calls `onFinish`; run it on a component of the sharing screen.
    static eng::Routine delayedShare(std::function<void()> onFinish);
};

}  // namespace game
