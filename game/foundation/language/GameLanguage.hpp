#pragma once
// The player's language table: chosen once per process from the device language, English as the
// fallback, looked up by identifier without regard to (ASCII) letter case.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameLanguage {
public:
    /// One entry of a table.
    struct GameText {
        std::string font;  ///< always empty for tables read from resources
        std::string name;  ///< the identifier as written in the table
        std::string text;  ///< the translation
    };

    /// One parsed table.
    class GameTexts {
    public:
        /// The entries in file order (duplicates kept; the first wins).
        std::vector<GameText> values;
        /// Never filled; kept for the table's shape.
        std::string defaultFont;

        /// Parses a table: one "identifier|text" per line (further fields ignored); lines with fewer
        /// than two fields or an empty field are skipped; a literal backslash-n is a line break; a
        /// carriage return before the line feed stays in the text.
        static GameTexts parse(std::string_view resourceText);

        /// The text of the first entry matching the name; "" for an empty name, and "" with the
        /// error line "Error text at nameID=<name>" for a miss.
        std::string getText(std::string_view name) const;
        /// The font of the first entry matching the name; the same rules, error "Error FONT at nameID=".
        std::string getFont(std::string_view name) const;

    private:
        const GameText* find(std::string_view name) const;
    };

    /// Folder of the tables among the text resources.
    static constexpr std::string_view languageFolder = "Language/";

    /// The translation of an identifier in the player's table (loaded on first use).
    static std::string getText(std::string_view nameID);
    /// The player's table (loaded on first use, then kept for the process).
    static const GameTexts& gameTexts();

    /// Reads a text resource; nullopt when there is none.
    using TextLoader = std::function<std::optional<std::string>(std::string_view name)>;
    /// The table for a system-language number: the resource named by the number, else the list's
    /// name in lower case, else as listed; when none is found or it is empty, English the same way.
    /// Only names from the fixed list ever enter the resource name.
    static GameTexts load(int languageNumber, const TextLoader& loadText);

    /// Forgets the loaded table, so the next lookup chooses again (tests, a language override).
    static void reset();
};

}  // namespace game
