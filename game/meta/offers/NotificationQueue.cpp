#include "game/meta/offers/NotificationQueue.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/store/Json.hpp"

namespace game {

std::optional<std::vector<int>> NotificationQueue::read(const std::string& text, std::size_t rows) {
    const std::string what = "the start screen's offer order";
    const nlohmann::json parsed = eng::json::parse(text, what);
    if (parsed.is_discarded()) return std::nullopt;
    const auto value = parsed.is_object() ? parsed.find("value") : parsed.end();
    if (!parsed.is_object() || value == parsed.end() || !value->is_array()) {
        eng::json::logUnreadable(what, "it is not a list of offers");
        return std::nullopt;
    }
    // An empty order would leave the rotation nothing to step through, and an index past the table
    // would open a row that is not there: both read as the default order.
    if (value->empty()) {
        eng::json::logUnreadable(what, "it is empty");
        return std::nullopt;
    }
    std::vector<int> queue;
    for (const nlohmann::json& entry : *value) {
        const std::optional<int> index =
            entry.is_number_integer() ? eng::json::number<int>(entry) : std::nullopt;
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= rows) {
            eng::json::logUnreadable(what,
                                     fmt::format("it names an offer that does not exist ({})", entry.dump()));
            return std::nullopt;
        }
        queue.push_back(*index);
    }
    return queue;
}

std::string NotificationQueue::write(const std::vector<int>& queue) {
    return nlohmann::json{{"value", queue}}.dump();
}

}  // namespace game
