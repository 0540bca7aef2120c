#pragma once
// The device's country by its address: four geolocation services are asked at once and the first
// two-letter code any of them gives is the answer. When none gives one, there is no answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "engine/net/Http.hpp"
#include "game/services/geo/IPTracerAsset.hpp"

namespace game {

class GetCountryID {
public:
    /// Name of the object that hosts a lookup's requests.
    static constexpr const char* hostName = "Get Country ID";

    /// The services, in their fixed order; built on first use from the settings.
    static std::vector<IPTracerAsset>& tracers();
    /// Each request's limits: a service that has not answered within them counts as no answer.
    static inline eng::net::RequestOptions requestOptions{std::chrono::seconds(5), std::chrono::seconds(10)};

    /// Asks every service at once; `onCompleted` hears the first code any of them gives, once, and
    /// nothing when none does. Either way the lookup's object goes once it is over.
    static void getCountryID(std::function<void(std::string code)> onCompleted);
    /// One service's request: `onComplete` hears its code, or nullopt when it gave none.
    static eng::Routine readWebsiteData(std::string url,
                                        std::function<std::string(std::string_view)> condition,
                                        std::function<void(std::optional<std::string>)> onComplete);
};

}  // namespace game
