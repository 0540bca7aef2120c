#pragma once
// The fixed list of system languages whose numbers and names name the language tables.
#include <string_view>

namespace game {

class SystemLanguage {
public:
    static constexpr int English = 10;
    static constexpr int Unknown = 42;
    /// Number of entries (0..42).
    static constexpr int Count = 43;

    /// The list's name of a language number ("English", "ChineseSimplified"); "Unknown" out of range.
    static std::string_view name(int number);
    /// The number of an ISO language code ("en", "pt-BR", "zh-Hant"); Unknown when not listed.
    /// Plain Chinese is taken as Simplified (the commonest); the bare "Chinese" entry is never produced.
    static int fromCode(std::string_view code);
};

}  // namespace game
