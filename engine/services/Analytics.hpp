#pragma once
// The analytics service as the game sees it: a start-up check, the user's id and properties, and
// one kind of event whose text names what happened.
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/Service.hpp"

namespace eng::services {

class Analytics : public Service {
public:
    /// Hears whether the service can run and, when it cannot, why.
    using StartCallback = std::function<void(bool available, const std::string& status)>;

    /// Checks that the service can run; `done` hears from a later poll.
    virtual void start(StartCallback done) = 0;
    /// Turns the collection of data on or off.
    virtual void setCollectionEnabled(bool enabled) = 0;
    /// Sets one of the user's properties (the sign-up method...).
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    /// Names the user by the game's random id.
    virtual void setUserId(std::string_view id) = 0;
    /// Logs the game's event: an item view whose campaign is `text` ("Start Level 3").
    virtual void logEvent(std::string_view text) = 0;
};

}  // namespace eng::services
