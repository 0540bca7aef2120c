/*
 * Turns a language number into a table of entries and answers lookups by name. The load step tries
 * several resource keys, parses the first non-empty text and falls back to English; gameTexts()
 * does this once for the device language and keeps the result until reset(). The resource reader
 * is passed in as a function, so load works with any source of texts. A lookup that misses logs an
 * error and returns an empty string.
 */
#include "game/foundation/language/GameLanguage.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "game/foundation/language/SystemLanguage.hpp"

namespace game {
namespace {

std::optional<GameLanguage::GameTexts>& loaded() {
    static std::optional<GameLanguage::GameTexts> table;
    return table;
}

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII folding only: the device culture's lower-casing would make "TITLE" and "title" differ in Turkish.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must match before std::equal runs, because it reads as many characters from b as a
    // has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), foldAscii);
    return out;
}

std::string replaceEscapedBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check keeps a lone backslash at the end of the text as it is. The extra step
        // past the n turns the four characters a, backslash, n, b into three.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The first non-empty table among the number, the lower-case name and the listed name.
std::optional<std::string> findTable(int number, const GameLanguage::TextLoader& loadText) {
    std::string_view name = SystemLanguage::name(number);
    for (const std::string& key : {std::to_string(number), lowerAscii(name), std::string(name)}) {
        // An empty resource counts as missing, so the search moves on to the next key.
        auto text = loadText(std::string(GameLanguage::languageFolder) + key);
        if (text && !text->empty()) return text;
    }
    return std::nullopt;
}

}  // namespace

GameLanguage::GameTexts GameLanguage::GameTexts::parse(std::string_view resourceText) {
    GameTexts table;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it would end up in the
    // first entry's name, and that entry could never be found.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (resourceText.starts_with(byteOrderMark)) resourceText.remove_prefix(byteOrderMark.size());
    std::size_t pos = 0;
    // For "a|b" the only pass sets pos to 4, past the size of 3, and the loop ends. A text ending
    // in a line feed gets one more pass over an empty line, which has no bar and is skipped.
    while (pos <= resourceText.size()) {
        std::size_t end = resourceText.find('\n', pos);
        if (end == std::string_view::npos) end = resourceText.size();
        std::string_view line = resourceText.substr(pos, end - pos);
        pos = end + 1;
        std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) continue;
        std::string_view name = line.substr(0, bar);
        std::string_view text = line.substr(bar + 1);
        // From "play|Play|note" this keeps "Play"; without a second bar, find gives npos and
        // substr keeps the whole rest.
        text = text.substr(0, text.find('|'));
        if (name.empty() || text.empty()) continue;
        table.values.push_back({"", std::string(name), replaceEscapedBreaks(text)});
    }
    return table;
}

// Scans in file order, which is what lets the first of several duplicates win. The pointer is good
// only while values stays unchanged.
const GameLanguage::GameText* GameLanguage::GameTexts::find(std::string_view name) const {
    for (const GameText& entry : values)
        if (equalsIgnoringCase(entry.name, name)) return &entry;
    return nullptr;
}

std::string GameLanguage::GameTexts::getText(std::string_view name) const {
    if (name.empty()) return {};
    if (const GameText* entry = find(name)) return entry->text;
    eng::log::error(fmt::format("Error text at nameID={}", name));
    return {};
}

std::string GameLanguage::GameTexts::getFont(std::string_view name) const {
    if (name.empty()) return {};
    if (const GameText* entry = find(name)) return entry->font;
    eng::log::error(fmt::format("Error FONT at nameID={}", name));
    return {};
}

GameLanguage::GameTexts GameLanguage::load(int languageNumber, const TextLoader& loadText) {
    auto text = findTable(languageNumber, loadText);
    // English is not searched a second time when it was the language asked for.
    if (!text && languageNumber != SystemLanguage::English) text = findTable(SystemLanguage::English, loadText);
    return text ? GameTexts::parse(*text) : GameTexts{};
}

const GameLanguage::GameTexts& GameLanguage::gameTexts() {
    auto& table = loaded();
    // A table without entries still fills the optional, so a failed load is not repeated on every
    // lookup.
    if (!table) {
        int number = SystemLanguage::fromCode(eng::App::deviceLanguageCode());
        table = load(number, [](std::string_view name) { return eng::Resources::tryLoadText(name); });
    }
    return *table;
}

std::string GameLanguage::getText(std::string_view nameID) { return gameTexts().getText(nameID); }

// References obtained from gameTexts() end here, and so do pointers into its entries.
void GameLanguage::reset() { loaded().reset(); }

}  // namespace game
