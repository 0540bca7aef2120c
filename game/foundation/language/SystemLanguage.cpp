/*
 * Maps between device language codes, list numbers and the names used for the language tables.
 * fromCode() lower-cases the code, cuts it to its primary language and scans kCodes, with Chinese
 * decided separately by its later subtags. name() goes from a number to its entry in kNames, so
 * the two tables must agree on the numbering.
 */
#include "game/foundation/language/SystemLanguage.hpp"

#include <array>
#include <string>

namespace game {
namespace {

// An entry's position is its language number. Inserting or reordering names would shift the
// numbers that kCodes, the English and Unknown constants and the Chinese results 40 and 41 rely
// on.
constexpr std::array<std::string_view, SystemLanguage::Count> kNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",         "Catalan",
    "Chinese",   "Czech",      "Danish",     "Dutch",      "English",           "Estonian",
    "Faroese",   "Finnish",    "French",     "German",     "Greek",             "Hebrew",
    "Hungarian", "Icelandic",  "Indonesian", "Italian",    "Japanese",          "Korean",
    "Latvian",   "Lithuanian", "Norwegian",  "Polish",     "Portuguese",        "Romanian",
    "Russian",   "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",           "Swedish",
    "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

struct CodeEntry {
    std::string_view code;
    int number;
};
// ISO 639-1 codes (and their legacy aliases) of the listed languages.
constexpr CodeEntry kCodes[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
    {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
    {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22},
    {"ko", 23}, {"lv", 24}, {"lt", 25}, {"nb", 26}, {"nn", 26}, {"no", 26}, {"pl", 27}, {"pt", 28},
    {"ro", 29}, {"ru", 30}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sh", 31}, {"sk", 32}, {"sl", 33},
    {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string_view SystemLanguage::name(int number) {
    return number >= 0 && number < Count ? kNames[static_cast<std::size_t>(number)] : kNames[Unknown];
}

int SystemLanguage::fromCode(std::string_view code) {
    std::string c = lower(code);
    // The view points into c, which has to outlive it. "pt-BR" becomes "pt-br", then "pt", and
    // gives 28; a code without a separator is kept whole.
    std::string_view language = std::string_view(c).substr(0, c.find_first_of("-_"));
    if (language == "zh") {
        std::string_view rest = std::string_view(c).substr(language.size());
        // Each pass drops one separator, then one subtag, so rest is either empty or starts with a
        // separator. For "zh_TW" the subtag is "tw" and the result 41; "zh-CN" matches nothing and
        // falls through to 40.
        while (!rest.empty()) {
            rest.remove_prefix(1);
            std::string_view subtag = rest.substr(0, rest.find_first_of("-_"));
            if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") return 41;
            rest.remove_prefix(subtag.size());
        }
        return 40;
    }
    for (const CodeEntry& e : kCodes)
        if (e.code == language) return e.number;
    return Unknown;
}

}  // namespace game
