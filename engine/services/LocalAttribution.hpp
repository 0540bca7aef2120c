#pragma once
// The attribution service's stand-in: every call becomes one JSON line of a file in the data
// folder, the developer key only as whether one was given.
#include <filesystem>

#include "engine/services/Attribution.hpp"
#include "engine/services/StandIn.hpp"

namespace eng::services {

class LocalAttribution : public StandIn<Attribution> {
public:
    /// Name of the file in the data folder.
    static constexpr const char* kFileName = "attribution.jsonl";

    /// Writes into `dataDir`; keeps the calls in memory only when it is empty.
    explicit LocalAttribution(const std::filesystem::path& dataDir);

    void setDeveloperKey(std::string_view key) override;
    void setAppId(std::string_view appId) override;
    void start(std::function<void()> started) override;

private:
    bool hasKey_ = false;
};

}  // namespace eng::services
