/*
 * Converts text to numbers through one template, parseWhole, which the four tryParse functions
 * instantiate for their own type. numberBody() first strips blanks and a leading plus, then
 * std::from_chars converts without regard to locale. Colour parsing is handed on to UniversalFunc,
 * while colour formatting is done here.
 */
#include "game/foundation/language/Parse.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/foundation/util/UniversalFunc.hpp"

namespace game {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// The text without surrounding blanks and without a leading "+" (from_chars takes only "-"); null
/// when what is left cannot start a number.
std::optional<std::string_view> numberBody(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and parse as -5. "++5" needs no test, since
        // from_chars rejects the plus that remains.
        if (text.starts_with('-')) return std::nullopt;
    }
    // Blank text and a lone "+" both end here.
    if (text.empty()) return std::nullopt;
    return text;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    auto body = numberBody(text);
    if (!body) return std::nullopt;
    T value{};
    const char* end = body->data() + body->size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        // Only plain decimal forms: from_chars would also read "inf" and "nan".
        if (body->find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
        r = std::from_chars(body->data(), end, value, std::chars_format::general);
    } else {
        r = std::from_chars(body->data(), end, value);
    }
    // Overflow sets ec, while trailing characters leave ptr short of the end: "12a" stops at the
    // "a" and is refused rather than read as 12.
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Clamping keeps each channel within two hex digits; 0.5 gives 127.5, which rounds to 128 and
// prints as "80".
int channelByte(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<std::int32_t> Parse::tryParseInt(std::string_view text) { return parseWhole<std::int32_t>(text); }
std::optional<std::int64_t> Parse::tryParseLong(std::string_view text) { return parseWhole<std::int64_t>(text); }
std::optional<float> Parse::tryParseFloat(std::string_view text) { return parseWhole<float>(text); }
std::optional<double> Parse::tryParseDouble(std::string_view text) { return parseWhole<double>(text); }

eng::Color Parse::parseColor(std::string_view text) { return UniversalFunc::parseColor(text); }

std::string Parse::ColorToString(eng::Color colour) {
    std::string out = fmt::format("{:02X}{:02X}{:02X}", channelByte(colour.r), channelByte(colour.g), channelByte(colour.b));
    if (colour.a < 1) out += fmt::format("{:02X}", channelByte(colour.a));
    return out;
}

}  // namespace game
