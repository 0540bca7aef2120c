/*
 * Turns text into JSON without throwing and words the error line for unreadable records.
 */
#include "engine/store/Json.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace eng::json {

nlohmann::json parse(std::string_view text, std::string_view what) {
    // False turns parse exceptions off; bad text yields a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) logUnreadable(what, "not valid JSON");
    return parsed;
}

void logUnreadable(std::string_view what, std::string_view reason) {
    log::error(fmt::format("cannot read {} ({}); using the default", what, reason));
}

}  // namespace eng::json
