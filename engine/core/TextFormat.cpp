/*
 * Expands numbered placeholders in a text in one pass from left to right and writes whole numbers
 * in digit groups. Each placeholder's argument goes through one helper, which either gives text or
 * declines, and on a decline the pass copies the placeholder as it was written. Grouping takes its
 * separator from a process-wide override if one is set, otherwise from the locale, which is asked
 * once.
 */
#include "engine/core/TextFormat.hpp"

#include <langinfo.h>
#include <locale.h>

#include <charconv>

namespace eng {

namespace {

// While this holds a value it wins over the locale's separator, even if that value is an empty
// string.
std::optional<std::string> separatorOverride;

std::string localeSeparator() {
    // A locale object of its own: the process's C locale (and so every parser) stays as it is.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return ",";
    // Copied before freelocale, since the pointer from nl_langinfo_l may not outlive the locale
    // object.
    std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    return separator.empty() ? "," : separator;
}

std::string digits(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters; to_chars adds no terminator.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// The text of one argument under a format ("" for none); nullopt for a format this does not know.
std::optional<std::string> render(const FormatArg& arg, std::string_view format) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
        if (format.empty()) return *text;
        return std::nullopt;
    }
    const std::int64_t value = std::get<std::int64_t>(arg);
    if (format.empty()) return digits(value);
    if (format == "N0") return TextFormat::grouped(value);
    return std::nullopt;
}

}  // namespace

std::string TextFormat::composite(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            // Drops what was already built. The brace that closes a placeholder never gets here,
            // because the loop jumps past it.
            return std::string(pattern);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return std::string(pattern);
        // "{0:N0}" at i = 0 has close = 5, so inside is "0:N0", the index text "0" and the format
        // "N0".
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        std::optional<std::string> text;
        // The whole index text must be a number: "{}", "{-1}" and "{0 }" fail here and stay as
        // written.
        if (ec == std::errc() && end == indexText.data() + indexText.size() && index < args.size())
            text = render(args[index], format);
        out += text ? *text : std::string(pattern.substr(i, close - i + 1));
        i = close;
    }
    return out;
}

std::string TextFormat::grouped(std::int64_t value) {
    const std::string plain = digits(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    const std::size_t count = plain.size() - sign;
    std::string out = plain.substr(0, sign);
    for (std::size_t i = 0; i < count; ++i) {
        // For 12500, count is 5 and the separator goes in before i = 2, where 3 digits remain. The
        // sign is left out of count, so -123 gets no separator after its minus.
        if (i > 0 && (count - i) % 3 == 0) out += groupSeparator();
        out += plain[sign + i];
    }
    return out;
}

const std::string& TextFormat::groupSeparator() {
    static const std::string fromLocale = localeSeparator();
    return separatorOverride ? *separatorOverride : fromLocale;
}

void TextFormat::setGroupSeparator(std::optional<std::string> separator) {
    separatorOverride = std::move(separator);
}

}  // namespace eng
