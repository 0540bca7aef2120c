#pragma once
// The outside services of the process: the platform installs them at start and the game reaches
// them through the accessors below. Main thread only.
#include <filesystem>
#include <memory>

#include "engine/services/Ads.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Attribution.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Share.hpp"
#include "engine/services/Social.hpp"

namespace eng::services {

/// One of each service.
struct ServiceSet {
    std::unique_ptr<Ads> ads;                  ///< banner and videos
    std::unique_ptr<Analytics> analytics;      ///< events and the user's id
    std::unique_ptr<Attribution> attribution;  ///< where the install came from
    std::unique_ptr<Social> social;            ///< start-up and application events
    std::unique_ptr<Share> share;              ///< share sheet and web addresses
};

/// How the local stand-ins behave.
struct LocalServiceOptions {
    /// Where analytics and attribution write their JSON lines; empty keeps them in memory.
    std::filesystem::path dataDir;
    /// A window exists, so sharing uses the clipboard and addresses open in the browser.
    bool windowed = false;
    /// How the ad stand-in answers.
    LocalAdsOptions ads;
};

/// The local stand-ins of every service.
ServiceSet localServices(const LocalServiceOptions& options = {});

/// Makes `set` the services of the process; a missing member becomes a stand-in that writes
/// nothing to disk.
void install(ServiceSet set);
/// Drops every service (their threads stop); the accessors then install memory-only stand-ins.
void uninstall();
/// Polls every installed service, once per frame.
void poll();

Ads& ads();
Analytics& analytics();
Attribution& attribution();
Social& social();
Share& share();

}  // namespace eng::services
