#pragma once
// Composite formats as the game's texts write them: "{0}" for an argument, "{0:N0}" for a number in
// digit groups of three with the locale's group separator.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

/// One argument of a composite format.
using FormatArg = std::variant<std::int64_t, std::string>;

class TextFormat {
public:
    /// The pattern with each placeholder replaced; "{{" and "}}" are literal braces. A placeholder
    /// whose argument is missing or whose format is unknown stays as written; a pattern with an
    /// unmatched brace comes back unchanged. Never throws.
    static std::string composite(std::string_view pattern, const std::vector<FormatArg>& args);
    /// The value's digits in groups of three, parted by the group separator ("12,500").
    static std::string grouped(std::int64_t value);
    /// The device locale's digit group separator; "," when the locale names none.
    static const std::string& groupSeparator();
    /// Uses that separator instead of the locale's (tests); nullopt returns to the locale's.
    static void setGroupSeparator(std::optional<std::string> separator);
};

}  // namespace eng
