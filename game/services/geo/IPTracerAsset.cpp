#include "game/services/geo/IPTracerAsset.hpp"

#include <fmt/format.h>

namespace game {

namespace {

// The text of a value with the blanks, colons, quotes and commas around it taken off, when what is
// left is a country code: two letters A-Z. Answers come from outside, so nothing else passes.
std::string code(std::string_view raw) {
    constexpr std::string_view trim = " :\",";
    const std::size_t first = raw.find_first_not_of(trim);
    if (first == std::string_view::npos) return {};
    raw = raw.substr(first, raw.find_last_not_of(trim) - first + 1);
    const bool letters = raw.size() == 2 && raw[0] >= 'A' && raw[0] <= 'Z' && raw[1] >= 'A' && raw[1] <= 'Z';
    return letters ? std::string(raw) : std::string();
}

}  // namespace

std::string IPTracerAsset::jsonField(std::string_view answer, std::string_view key) {
    const std::string quoted = fmt::format("\"{}\"", key);
    const std::size_t at = answer.find(quoted);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = answer.substr(at + quoted.size());
    return code(rest.substr(0, rest.find_first_of(",}\n")));
}

std::string IPTracerAsset::htmlCode(std::string_view answer) {
    constexpr std::string_view open = "Your Country Code: <b>";
    const std::size_t at = answer.find(open);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = answer.substr(at + open.size());
    const std::size_t close = rest.find("</b>");
    if (close == std::string_view::npos) return {};
    return code(rest.substr(0, close));
}

}  // namespace game
