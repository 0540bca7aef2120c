// Language tables: the format, lookups and choosing the table with the English fallback.
#include "game/foundation/language/GameLanguage.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/foundation/language/SystemLanguage.hpp"

namespace {

using game::GameLanguage;

// Feeds language tables to the parser and the table chooser from memory, so that both the result
// and the order of the requests can be checked. Tests fill resources, pass loader() to
// GameLanguage::load and read asked afterwards; asked keeps growing until a test clears it. The
// last test leaves this fixture's map aside and goes through the static lookup with the game's own
// table, which is state that outlives a test and has to be put back.
class GameLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { eng::log::setQuiet(true); }
    /// A loader over a fixed set of resources, recording every name asked for.
    GameLanguage::TextLoader loader() {
        // The lambda works on the fixture's own members, so resources changed between two loads
        // are seen by the next one. A missing name gives nullopt, while a resource that exists but
        // is empty gives an empty string; the chooser has to pass over both.
        return [this](std::string_view name) -> std::optional<std::string> {
            asked.emplace_back(name);
            auto it = resources.find(std::string(name));
            if (it == resources.end()) return std::nullopt;
            return it->second;
        };
    }
    std::map<std::string, std::string> resources;
    std::vector<std::string> asked;
};

TEST_F(GameLanguageTest, TableFormat) {
    // An entry needs a name and a text, so four of these lines yield nothing, and a third field is
    // dropped. A backslash followed by n becomes a line feed wherever it stands: in the Lines
    // entry, two backslashes and an n leave one backslash and a line feed. A carriage return stays
    // in the text.
    auto table = GameLanguage::GameTexts::parse(
        "Title|Hello|extra\n"
        "\n"
        "|no name\n"
        "NoText|\n"
        "just one field\n"
        "Lines|one\\ntwo\\\\n\n"
        "title|second\n"
        "Windows|line\r\n"
        "Last|no line feed");
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto& e : table.values) {
        entries.emplace_back(e.name, e.text);
        EXPECT_EQ(e.font, "");
    }
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{{"Title", "Hello"},
                                                                        {"Lines", "one\ntwo\\\n"},
                                                                        {"title", "second"},
                                                                        {"Windows", "line\r"},
                                                                        {"Last", "no line feed"}}));
}

TEST_F(GameLanguageTest, AByteOrderMarkBeforeTheFirstEntryIsSkipped) {
    auto table = GameLanguage::GameTexts::parse("\xEF\xBB\xBFTitle|Hello\nNext|World\n");
    ASSERT_EQ(table.values.size(), 2u);
    EXPECT_EQ(table.values[0].name, "Title");
    EXPECT_EQ(table.getText("Title"), "Hello");
    // Only at the very start: elsewhere the bytes are text like any other.
    auto inside = GameLanguage::GameTexts::parse("Title|\xEF\xBB\xBFHello\n");
    EXPECT_EQ(inside.getText("Title"), "\xEF\xBB\xBFHello");
}

TEST_F(GameLanguageTest, LookupIgnoresAsciiCaseFirstEntryWinsAndMissesLog) {
    auto table = GameLanguage::GameTexts::parse("Title|Hello\nTITLE|Again\nIstanbul|City\n");
    eng::log::Capture log;
    EXPECT_EQ(table.getText("title"), "Hello");
    EXPECT_EQ(table.getText("tItLe"), "Hello");
    EXPECT_EQ(table.getText("ISTANBUL"), "City");  // no Turkish dotted-I folding
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(table.getText(""), "");
    EXPECT_EQ(table.getFont(""), "");
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(table.getText("Missing"), "");
    EXPECT_EQ(table.getFont("Missing"), "");
    EXPECT_EQ(table.getFont("Title"), "");
    // Three lookups were made since the last count but only two are logged: Title exists, so its
    // empty font is not an error.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "Error text at nameID=Missing");
    EXPECT_EQ(log.lines()[1].text, "Error FONT at nameID=Missing");
    EXPECT_EQ(log.lines()[0].level, eng::log::Level::Error);
}

TEST_F(GameLanguageTest, ChoosesByNumberThenNameThenFallsBackToEnglish) {
    resources["Language/french"] = "Play|Jouer";
    resources["Language/German"] = "Play|Spielen";
    resources["Language/10"] = "Play|Play";
    resources["Language/14"] = "";  // empty: not a table
    resources["Language/15"] = "Play|number first";

    // Number 14 is found but empty, so the lower-case name is asked next; it has a table and the
    // search ends there.
    EXPECT_EQ(GameLanguage::load(14, loader()).getText("play"), "Jouer");
    EXPECT_EQ(asked, (std::vector<std::string>{"Language/14", "Language/french"}));
    EXPECT_EQ(GameLanguage::load(15, loader()).getText("play"), "number first");
    asked.clear();
    // Nothing is stored for 21, which shows the full order: the number, the lower-case name, the
    // name as listed, then English by its number 10.
    EXPECT_EQ(GameLanguage::load(21, loader()).getText("play"), "Play");
    EXPECT_EQ(asked, (std::vector<std::string>{"Language/21", "Language/italian", "Language/Italian",
                                               "Language/10"}));
    // Only list names reach the resource name, whatever number comes in.
    asked.clear();
    GameLanguage::load(-3, loader());
    EXPECT_EQ(asked[0], "Language/-3");
    EXPECT_EQ(asked[1], "Language/unknown");
    asked.clear();
    resources.clear();
    eng::log::Capture log;
    auto empty = GameLanguage::load(10, loader());
    EXPECT_TRUE(empty.values.empty());
    // The number and two spellings of the name make three requests; a fourth would be the fallback
    // asking for Language/10 again.
    EXPECT_EQ(asked.size(), 3u);  // English is not tried twice
    EXPECT_EQ(empty.getText("Play"), "");
    EXPECT_TRUE(log.hasError("Error text at nameID=Play"));
}

TEST_F(GameLanguageTest, DeviceCodesMapToTheList) {
    using game::SystemLanguage;
    struct Case {
        const char* code;
        int number;
    };
    // Letter case is ignored, and a dash and an underscore count alike. For Chinese the script or
    // the region picks the table, so zh-TW gives 41 without a script, while zh-Hans-CN stays at
    // 40. Unknown and empty codes give 42.
    for (Case c : {Case{"en", 10}, {"en_US", 10}, {"FR-ca", 14}, {"iw", 17}, {"he", 17}, {"in", 20}, {"nb", 26},
                   {"hr", 31}, {"zh", 40}, {"zh-Hans", 40}, {"zh-Hant", 41}, {"zh_TW", 41}, {"zh-HK", 41},
                   {"zh-Hans-CN", 40}, {"xx", 42}, {"", 42}, {"pt-BR", 28}})
        EXPECT_EQ(SystemLanguage::fromCode(c.code), c.number) << c.code;
    EXPECT_EQ(SystemLanguage::name(40), "ChineseSimplified");
    EXPECT_EQ(SystemLanguage::name(99), "Unknown");
}

TEST_F(GameLanguageTest, TheShippedEnglishTableServesAnUnlistedDevice) {
    eng::App::setLanguageOverride("xx");
    // The reset has to follow the override, so that the next lookup chooses its table for the new
    // device language. The same pair at the end keeps the override from reaching later tests.
    GameLanguage::reset();
    EXPECT_EQ(GameLanguage::getText("ssbestscore"), "BEST SCORE");
    EXPECT_EQ(GameLanguage::getText("RateMeDescription"), "Enjoying the game?\nRate it and get {0} coins!");
    eng::App::setLanguageOverride("");
    GameLanguage::reset();
}

}  // namespace
