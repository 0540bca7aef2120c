#pragma once
// The analytics service's stand-in: every call becomes one JSON line of a file in the data folder.
#include <filesystem>

#include "engine/services/Analytics.hpp"
#include "engine/services/StandIn.hpp"

namespace eng::services {

class LocalAnalytics : public StandIn<Analytics> {
public:
    /// Name of the file in the data folder.
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Writes into `dataDir`; keeps the calls in memory only when it is empty.
    explicit LocalAnalytics(const std::filesystem::path& dataDir);

    void start(StartCallback done) override;
    void setCollectionEnabled(bool enabled) override;
    void setUserProperty(std::string_view name, std::string_view value) override;
    void setUserId(std::string_view id) override;
    void logEvent(std::string_view text) override;
};

}  // namespace eng::services
