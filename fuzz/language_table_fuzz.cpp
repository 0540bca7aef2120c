// The language tables and device codes: any resource text reads as entries that a table written
// from them reads again unchanged, every entry is found by its name in any letter case, a device
// language asks only for its own resources and English's, in order; and any device code names a
// listed language.
#include <algorithm>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/language/SystemLanguage.hpp"

using game::GameLanguage;
using game::SystemLanguage;

namespace {

/// The table text of the entries: the inverse of reading, line breaks written as backslash-n, after a
/// byte-order mark as some editors write (reading skips one, so a first name that starts with the
/// same bytes keeps them).
std::string tableText(const GameLanguage::GameTexts& table) {
    std::string out = "\xEF\xBB\xBF";
    for (const GameLanguage::GameText& entry : table.values) {
        out += entry.name;
        out += '|';
        for (char c : entry.text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += '\n';
    }
    return out;
}

bool sameEntries(const GameLanguage::GameTexts& a, const GameLanguage::GameTexts& b) {
    return std::equal(a.values.begin(), a.values.end(), b.values.begin(), b.values.end(),
                      [](const auto& x, const auto& y) {
                          return x.name == y.name && x.text == y.text && x.font == y.font;
                      });
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

/// The resources a device language asks for, in order: its number, its name in lower case, its
/// name as listed, then the same for English.
std::vector<std::string> tableKeys(int number) {
    std::vector<int> numbers{number};
    if (number != SystemLanguage::English) numbers.push_back(SystemLanguage::English);
    std::vector<std::string> keys;
    for (int n : numbers) {
        const std::string_view name = SystemLanguage::name(n);
        for (const std::string& key : {std::to_string(n), lowerAscii(name), std::string(name)})
            keys.push_back(std::string(GameLanguage::languageFolder) + key);
    }
    return keys;
}

std::string swapCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = static_cast<char>(c ^ 0x20);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);

    const GameLanguage::GameTexts table = GameLanguage::GameTexts::parse(text);
    for (const GameLanguage::GameText& entry : table.values) {
        FUZZ_CHECK(!entry.name.empty() && entry.name.find_first_of("|\n") == std::string::npos);
        FUZZ_CHECK(!entry.text.empty() && entry.text.find('|') == std::string::npos);
        FUZZ_CHECK(entry.font.empty());
    }
    FUZZ_CHECK(sameEntries(GameLanguage::GameTexts::parse(tableText(table)), table));
    // Names differing only in ASCII case are one name: the first entry answers for both spellings.
    for (std::size_t i = 0; i < table.values.size() && i < 64; ++i) {
        const std::string found = table.getText(swapCase(table.values[i].name));
        FUZZ_CHECK(found == table.getText(table.values[i].name));
        FUZZ_CHECK(!found.empty());
    }

    // The table a device language loads: the resources are asked for in their order until one
    // holds text; here only the one the second byte picks does.
    const int number = size > 0 ? static_cast<signed char>(data[0]) : 0;
    const std::size_t answering = size > 1 ? data[1] % 8 : 0;
    const std::vector<std::string> keys = tableKeys(number);
    std::size_t asked = 0;
    auto loader = [&](std::string_view name) -> std::optional<std::string> {
        FUZZ_CHECK(asked < keys.size() && name == keys[asked]);
        return asked++ == answering ? std::optional<std::string>(text) : std::nullopt;
    };
    const GameLanguage::GameTexts loaded = GameLanguage::load(number, loader);
    const bool found = answering < keys.size() && !text.empty();
    FUZZ_CHECK(sameEntries(loaded, found ? table : GameLanguage::GameTexts{}));
    FUZZ_CHECK(asked == (found ? answering + 1 : keys.size()));

    const int fromCode = SystemLanguage::fromCode(text);
    FUZZ_CHECK(fromCode >= 0 && fromCode < SystemLanguage::Count && fromCode != 6);
    FUZZ_CHECK(SystemLanguage::fromCode(swapCase(text)) == fromCode);
    FUZZ_CHECK(!SystemLanguage::name(number).empty());
    return 0;
}
