/*
 * Hands links and a screenshot to the share service, taking the link addresses from
 * ServiceSettings. Sharing a picture takes two calls: UpdateShareImage requests a fresh capture,
 * and delayedShare then polls for the file and shares it. Only the file path connects them, so
 * without the first call an earlier picture still on disk would be sent.
 */
#include "game/services/share/ShareFunction.hpp"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Services.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

namespace {
constexpr float capturePollSeconds = 0.1f;
constexpr double captureWaitSeconds = 10;
}  // namespace

std::filesystem::path ShareFunction::screenShotPath() {
    return std::filesystem::path(eng::App::dataDir()) / screenshotName;
}

std::string_view ShareFunction::GameLink() {
    return ServiceSettings::gameLink();
}
std::string_view ShareFunction::StoreLink() {
    return ServiceSettings::storeLink();
}

void ShareFunction::ShareLink() {
    eng::log::info("Share Link");
    eng::services::share().shareText(GameName, GameLink(), fmt::format("Share {}", GameName));
}

void ShareFunction::ShareImage() {
    ShareLink();
}

void ShareFunction::Rate() {
    eng::log::info(fmt::format("Rate {}", GameLink()));
    eng::services::share().openUrl(GameLink());
}

void ShareFunction::MoreGame() {
    eng::services::share().openUrl(StoreLink());
}

void ShareFunction::UpdateShareImage() {
    std::error_code ec;
    // The old file goes first because delayedShare takes the file's existence as the sign that the
    // capture has landed. With the error code, a failed removal does not throw.
    std::filesystem::remove(screenShotPath(), ec);
    eng::services::share().captureScreen(screenShotPath());
}

eng::Routine ShareFunction::delayedShare(std::function<void()> onFinish) {
    // Real time, and bounded: a capture that never lands must not keep the routine for ever, and a
    // stopped game clock must not hold it.
    const double giveUpAt = eng::Time::realtimeSinceStartup() + captureWaitSeconds;
    std::error_code ec;
    while (!std::filesystem::exists(screenShotPath(), ec)) {
        // Giving up skips both the share and `onFinish`, so the callback cannot serve as a signal
        // that the routine ended.
        if (eng::Time::realtimeSinceStartup() >= giveUpAt) co_return;
        co_await eng::wait::realSeconds(capturePollSeconds);
    }
    const std::filesystem::path file = std::filesystem::absolute(screenShotPath(), ec);
    eng::services::share().shareFile(fmt::format("Play {} with me\n{}", GameName, GameLink()), file,
                                     "image/png", "");
    if (onFinish) onFinish();
}

}  // namespace game
