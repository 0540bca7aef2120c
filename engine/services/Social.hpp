#pragma once
// The social service as the game sees it: start-up, activation and application events.
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/services/Service.hpp"

namespace eng::services {

class Social : public Service {
public:
    /// Starts the service; `done` hears from a later poll, once it is ready.
    virtual void init(std::function<void()> done) = 0;
    /// Whether the service is ready.
    virtual bool isInitialized() const = 0;
    /// Tells the service the application is active (at start and at each resume).
    virtual void activateApp() = 0;
    /// Logs an application event with a value and parameters (an object of names to values).
    virtual void logEvent(std::string_view name, double value, const nlohmann::json& parameters) = 0;
};

}  // namespace eng::services
