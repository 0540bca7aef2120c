#pragma once
// Reading JSON records that may be missing or damaged: bad input gives the caller's default and an
// error line, never an exception.
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng::json {

/// Parses `text`; when it is not JSON, a discarded value (`is_discarded()`) and an error line
/// naming `what`.
nlohmann::json parse(std::string_view text, std::string_view what);

/// Logs that the record `what` could not be read, for `reason`.
void logUnreadable(std::string_view what, std::string_view reason);

/// A JSON number as the number type T (fractions dropped for an integer type); nullopt for anything
/// else, and for a value beyond the range of an integer type, which no conversion may be asked to hold.
template <class T>
std::optional<T> number(const nlohmann::json& j) {
    if (!j.is_number()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        return j.get<T>();
    } else if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        return std::in_range<T>(v) ? std::optional<T>(static_cast<T>(v)) : std::nullopt;
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        return std::in_range<T>(v) ? std::optional<T>(static_cast<T>(v)) : std::nullopt;
    } else {
        const double whole = std::trunc(j.get<double>());
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(whole >= (std::is_signed_v<T> ? -limit : 0.0) && whole < limit)) return std::nullopt;
        return static_cast<T>(whole);
    }
}

/// The member `key` of `object` as a T; `def` when `object` is not an object, lacks the member or
/// holds a value that is not a T (for a number type: not a number, or beyond the type's range).
template <class T>
T value(const nlohmann::json& object, std::string_view key, T def) {
    if (!object.is_object()) return def;
    const auto it = object.find(key);
    if (it == object.end()) return def;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return number<T>(*it).value_or(def);
    try {
        return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return def;
    }
}

/// The record that `fromJson(const nlohmann::json&)` makes of `text`; `def` with an error line
/// naming `what` when the text is not JSON or the reader throws.
template <class T, class FromJson>
T parseOr(std::string_view text, T def, FromJson&& fromJson, std::string_view what) {
    const nlohmann::json parsed = parse(text, what);
    if (parsed.is_discarded()) return def;
    try {
        return fromJson(parsed);
    } catch (const std::exception& e) {
        logUnreadable(what, e.what());
    } catch (...) {
        logUnreadable(what, "unknown failure");
    }
    return def;
}

}  // namespace eng::json
