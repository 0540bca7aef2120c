/*
 * Hands the fixed links to the share service; ShareLink and Rate also log, and the chooser title
 * is formatted from GameName as "Share Tovalunde".
 */
#include "game/services/share/ShareFunction.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/services/Services.hpp"

namespace game {

void ShareFunction::ShareLink() {
    eng::log::info("Share Link");
    eng::services::share().shareText(GameName, GameLink, fmt::format("Share {}", GameName));
}

void ShareFunction::Rate() {
    eng::log::info(fmt::format("Rate {}", GameLink));
    eng::services::share().openUrl(GameLink);
}

void ShareFunction::MoreGame() { eng::services::share().openUrl(StoreLink); }

}  // namespace game
