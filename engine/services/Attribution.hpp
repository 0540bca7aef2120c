#pragma once
// The attribution service as the game sees it: a developer key, the application's id and a start.
#include <functional>
#include <string_view>

#include "engine/services/Service.hpp"

namespace eng::services {

class Attribution : public Service {
public:
    /// Hands the service the developer key: a secret, never logged or written down.
    virtual void setDeveloperKey(std::string_view key) = 0;
    /// Hands the service the application's id.
    virtual void setAppId(std::string_view appId) = 0;
    /// Starts the service; `started` hears from a later poll.
    virtual void start(std::function<void()> started) = 0;
};

}  // namespace eng::services
