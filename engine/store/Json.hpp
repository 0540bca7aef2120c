#pragma once
// Reading JSON records that may be missing or damaged: bad input gives the caller's default and an
// error line, never an exception.
#include <exception>
#include <nlohmann/json.hpp>
#include <string_view>

namespace eng::json {

/// Parses `text`; when it is not JSON, a discarded value (`is_discarded()`) and an error line
/// naming `what`.
nlohmann::json parse(std::string_view text, std::string_view what);

/// Logs that the record `what` could not be read, for `reason`.
void logUnreadable(std::string_view what, std::string_view reason);

/// The member `key` of `object` as a T; `def` when `object` is not an object, lacks the member or
/// holds a value that is not a T.
template <class T>
T value(const nlohmann::json& object, std::string_view key, T def) {
    if (!object.is_object()) return def;
    const auto it = object.find(key);
    if (it == object.end()) return def;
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
