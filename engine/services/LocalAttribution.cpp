/*
 * Records the attribution calls, noting the developer key only as given or not, so the key itself
 * stays out of the record and its file.
 */
#include "engine/services/LocalAttribution.hpp"

#include "engine/core/Log.hpp"

namespace eng::services {

LocalAttribution::LocalAttribution(const std::filesystem::path& dataDir)
    : StandIn(recordFile(dataDir, kFileName)) {}

void LocalAttribution::setDeveloperKey(std::string_view key) {
    // An empty key counts as none and undoes an earlier one.
    hasKey_ = !key.empty();
    calls_.add("developerKey", {{"given", hasKey_}});
}

void LocalAttribution::setAppId(std::string_view appId) { calls_.add("appId", {{"appId", appId}}); }

void LocalAttribution::start(std::function<void()> started) {
    calls_.add("start", {{"developerKey", hasKey_}});
    if (!hasKey_) log::warn("attribution stand-in: started without a developer key");
    // Queued even without a key, so `started` still runs at the next poll.
    pending_.post(std::move(started));
}

}  // namespace eng::services
