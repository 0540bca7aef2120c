// The language tables and device codes: any resource text reads as entries that a table written
// from them reads again unchanged, every entry is found by its name in any letter case, and any
// device code names a listed language.
#include "fuzz/FuzzCheck.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/language/SystemLanguage.hpp"

using game::GameLanguage;
using game::SystemLanguage;

namespace {

/// The table text of the entries: the inverse of reading, line breaks written as backslash-n.
std::string tableText(const GameLanguage::GameTexts& table) {
    std::string out;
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
                      [](const auto& x, const auto& y) { return x.name == y.name && x.text == y.text && x.font == y.font; });
}

/// Whether a table's resource key is one the device language or the English fallback may ask for.
bool isListedKey(std::string_view key, int number) {
    for (int n : {number, SystemLanguage::English}) {
        const std::string_view name = SystemLanguage::name(n);
        std::string lower(name);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (key == std::to_string(n) || key == name || key == lower) return true;
    }
    return false;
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

    // The table a device language loads: only listed names are asked for, and the text found is
    // the text read.
    const int number = size > 0 ? static_cast<signed char>(data[0]) : 0;
    auto loader = [&](std::string_view name) -> std::optional<std::string> {
        FUZZ_CHECK(name.starts_with(GameLanguage::languageFolder));
        FUZZ_CHECK(isListedKey(name.substr(GameLanguage::languageFolder.size()), number));
        return std::string(text);
    };
    FUZZ_CHECK(sameEntries(GameLanguage::load(number, loader), table));

    const int fromCode = SystemLanguage::fromCode(text);
    FUZZ_CHECK(fromCode >= 0 && fromCode < SystemLanguage::Count && fromCode != 6);
    FUZZ_CHECK(SystemLanguage::fromCode(swapCase(text)) == fromCode);
    FUZZ_CHECK(!SystemLanguage::name(number).empty());
    return 0;
}
