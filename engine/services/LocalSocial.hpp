#pragma once
// The social service's stand-in: it logs and records its start-up, activations and events.
#include "engine/services/Social.hpp"
#include "engine/services/StandIn.hpp"

namespace eng::services {

class LocalSocial : public StandIn<Social> {
public:
    void init(std::function<void()> done) override;
    bool isInitialized() const override { return initialized_; }
    void activateApp() override;
    void logEvent(std::string_view name, double value, const nlohmann::json& parameters) override;

private:
    bool initialized_ = false;
};

}  // namespace eng::services
