/*
 * Supplies the service identifiers and addresses, some from build macros and the rest as literals.
 * The single values are views, while the test device list is parsed into owned strings at each
 * call.
 */
#include "game/services/facade/ServiceSettings.hpp"

#ifndef BOWSTRING_ADS_APP_ID
#error "BOWSTRING_ADS_APP_ID comes from the build settings"
#endif

namespace game {

std::string_view ServiceSettings::adsAppId() {
    return BOWSTRING_ADS_APP_ID;
}
std::string_view ServiceSettings::bannerUnitId() {
    return BOWSTRING_BANNER_UNIT_ID;
}

std::vector<std::string> ServiceSettings::adTestDevices() {
    std::vector<std::string> devices;
    std::string_view list = BOWSTRING_AD_TEST_DEVICES;
    // With "a,,b" the first pass adds "a" and leaves ",b", the second finds an empty entry and
    // skips it, and the third finds no comma, adds "b" and empties the list, which ends the loop.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view device = list.substr(0, comma);
        if (!device.empty()) devices.emplace_back(device);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return devices;
}

std::string_view ServiceSettings::attributionDevKey() {
    return BOWSTRING_ATTRIBUTION_DEV_KEY;
}
std::string_view ServiceSettings::applicationId() {
    return "com.bowstring.game";
}
std::string_view ServiceSettings::attributionCallbackObject() {
    return "AttributionCallbacks";
}
std::string_view ServiceSettings::signUpProvider() {
    return "Bowstring";
}
std::string_view ServiceSettings::gameLink() {
    return "https://play.example.com/store/apps/details?id=com.bowstring.game";
}
std::string_view ServiceSettings::storeLink() {
    return "https://play.example.com/store/apps/dev?id=bowstring";
}

// The order is a contract: GetCountryID::tracers pairs each address with its parser by index.
std::array<std::string_view, 4> ServiceSettings::countryServices() {
    return {"https://geo-a.example.com/json", "https://geo-b.example.com/json/",
            "https://geo-c.example.com/json", "https://geo-d.example.com/"};
}

}  // namespace game
