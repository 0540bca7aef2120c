/*
 * Reads a JSON number in two steps: readNumber yields a finite double or nothing, then the public
 * reader substitutes the default or clamps and narrows to its own type.
 */
#include "game/meta/catalogue/RecordField.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace game {
namespace {

std::optional<double> readNumber(const nlohmann::json& record, std::string_view key) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    // NaN compares false with both bounds and would slip through the clamps below, so it reads as
    // the default.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

int RecordField::readInt(const nlohmann::json& record, std::string_view key, int def) {
    const auto value = readNumber(record, key);
    if (!value) return def;
    // The clamp precedes the cast because converting an out-of-range double is undefined: -2.9
    // gives -2, 1e12 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(*value), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

float RecordField::readFloat(const nlohmann::json& record, std::string_view key, float def) {
    const auto value = readNumber(record, key);
    if (!value) return def;
    constexpr double max = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(*value, -max, max));
}

}  // namespace game
