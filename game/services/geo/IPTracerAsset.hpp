#pragma once
// One geolocation service: its address and how its answer gives the country code.
#include <functional>
#include <string>
#include <string_view>

namespace game {

struct IPTracerAsset {
    /// The service's address.
    std::string url;
    /// The country code in the service's answer; empty when it holds none.
    std::function<std::string(std::string_view answer)> condition;

    /// The value of the quoted `key` in a JSON answer (up to the next comma, closing brace or line
    /// break), when it is a two-letter code A-Z; empty otherwise.
    static std::string jsonField(std::string_view answer, std::string_view key);
    /// The code between "Your Country Code: <b>" and "</b>" in an HTML answer, when it is a two-letter
    /// code A-Z; empty otherwise.
    static std::string htmlCode(std::string_view answer);
};

}  // namespace game
