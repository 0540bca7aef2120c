#pragma once
// What the outside services are told about this game: its ids, keys and addresses. The ad ids and
// the attribution key are build settings (CMake cache entries), so a shipped build carries its own
// without a change to the code; they are secrets of the account and are never logged or stored.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ServiceSettings {
public:
    /// The application's id at the advertising service.
    static std::string_view adsAppId();
    /// The banner's unit id at the advertising service.
    static std::string_view bannerUnitId();
    /// Devices the advertising service serves test ads to (may be empty).
    static std::vector<std::string> adTestDevices();
    /// The attribution service's developer key (22 letters and digits).
    static std::string_view attributionDevKey();
    /// The application's identifier in the store.
    static std::string_view applicationId();
    /// The object the attribution service reports to, by name.
    static std::string_view attributionCallbackObject();
    /// The provider named as the player's sign-up method.
    static std::string_view signUpProvider();
    /// The game's store page: shared, and the target of rating.
    static std::string_view gameLink();
    /// The maker's page of other games in the store.
    static std::string_view storeLink();
    /// The four geolocation services asked for the device's country, in their fixed order (two answer
    /// with the key "countryCode", one with "country", one with an HTML page).
    static std::array<std::string_view, 4> countryServices();
};

}  // namespace game
