// The achievements' data records read without trusting them: what is refused, what falls back to
// its default, and the chest a record may name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "game/meta/progression/ArchievementKinds.hpp"
#include "game/meta/progression/ArchievementRecord.hpp"

namespace {

using game::ArchievementRecord;

// The number of chests the parser is told about, which makes 0, 1 and 2 the valid chest indexes.
constexpr int kChests = 3;

// Parses one record under the name "Test", which the log lines can carry, and returns null when
// the record is refused. The type is the kind's number that the caller expects; the default 0 goes
// with KillEnemyArchievement.
std::unique_ptr<game::ArchievementInterface> parse(const std::string& text, int type = 0) {
    return ArchievementRecord::parse(text, "Test", type, kChests);
}

TEST(ArchievementRecord, ARecordThatCannotServeIsRefusedWithALine) {
    struct Case {
        const char* what;
        const char* text;
        int type;
        const char* line;
    };
    // Apart from the first two texts, each record has one defect, so the refusal can be traced to
    // it. The last column is a fragment that the logged error must contain. The kind named in the
    // text must also agree with the number passed in: HeadshotArchievement under 0 is refused
    // although both exist.
    const Case cases[] = {
        {"not JSON", "{\"kind\": ", 0, "Test"},
        {"not an object", "[1, 2]", 0, "not an object"},
        {"no kind", R"({"prefKey": "a_", "maximumValue": 5})", 0, "kind"},
        {"an unknown kind", R"({"kind": "Dance", "prefKey": "a_", "maximumValue": 5})", 0, "\"Dance\""},
        {"a kind of another number",
         R"({"kind": "HeadshotArchievement", "prefKey": "a_", "maximumValue": 5})", 0, "kind 0"},
        {"a top rank outside the ranks' numbers",
         R"({"kind": "OnlineTopAchievement", "prefKey": "a_", "maximumValue": 1})", 12, "kind 12"},
        {"no key prefix", R"({"kind": "KillEnemyArchievement", "maximumValue": 5})", 0, "key prefix"},
        {"an empty key prefix", R"({"kind": "KillEnemyArchievement", "prefKey": "", "maximumValue": 5})", 0,
         "key prefix"},
        {"a goal of 0", R"({"kind": "KillEnemyArchievement", "prefKey": "a_", "maximumValue": 0})", 0,
         "goal"},
        {"a goal that is text", R"({"kind": "KillEnemyArchievement", "prefKey": "a_", "maximumValue": "5"})",
         0, "goal"},
        {"a goal past the integers",
         R"({"kind": "KillEnemyArchievement", "prefKey": "a_", "maximumValue": 1e12})", 0, "goal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps an error logged by one case from satisfying the next.
        eng::log::Capture log;
        EXPECT_EQ(parse(c.text, c.type), nullptr);
        EXPECT_TRUE(log.hasError(c.line)) << (log.lines().empty() ? "no line" : log.lines().front().text);
    }
}

TEST(ArchievementRecord, FieldsThatAreMissingMistypedOrOutOfRangeKeepTheirDefaults) {
    // Two fields are good enough to use: the goal 50.7 loses its fraction and becomes 50, and
    // chest 1 exists. The negative default value, the bonus given as text and the flag given as 0
    // are ignored one by one, without costing the record.
    const auto a = parse(R"({"kind": "KillEnemyArchievement", "prefKey": "Kill_", "maximumValue": 50.7,
                             "defaultValue": -3, "bonusCoins": "lots", "chestID": 1, "rewardOnceADay": 0})");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->maximumValue, 50);
    EXPECT_EQ(a->defaultValue, 0);
    EXPECT_EQ(a->bonusCoins, 0);
    EXPECT_EQ(a->bonusCoinPrefKey, "");
    EXPECT_EQ(a->chestID, 1);
    EXPECT_TRUE(a->rewardOnceADay) << "a flag that is not true or false";
    EXPECT_EQ(a->prefKey, "Kill_");

    const auto top =
        parse(R"({"kind": "OnlineTopAchievement", "prefKey": "Top_", "maximumValue": 1, "rank": 3,
                               "rewardOnceADay": false, "bonusCoins": 250})",
              10);
    // Number 10 is accepted for this kind, where 12 was refused above. The flag is false here
    // because true is the default: only a value that differs shows that the field was read.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(dynamic_cast<const game::OnlineTopAchievement&>(*top).rank, 3);
    EXPECT_FALSE(top->rewardOnceADay);
    EXPECT_EQ(top->bonusCoins, 250);
}

TEST(ArchievementRecord, AChestThatDoesNotExistIsNotGranted) {
    // -1 and 0 to 2 are kept. 3 is the first index past the end; it, -2 and 99 become -1 with an
    // error logged, while the record itself still loads.
    for (int chest : {-1, 0, 2, 3, -2, 99}) {
        SCOPED_TRACE(chest);
        eng::log::Capture log;
        const auto a =
            parse(R"({"kind": "KillEnemyArchievement", "prefKey": "a_", "maximumValue": 5, "chestID": )" +
                  std::to_string(chest) + "}");
        ASSERT_NE(a, nullptr);
        const bool exists = chest >= -1 && chest < kChests;
        EXPECT_EQ(a->chestID, exists ? chest : -1);
        EXPECT_EQ(log.hasError("does not exist"), !exists);
    }
}

TEST(ArchievementRecord, AMissingRecordIsNone) {
    eng::log::Capture log;
    // A missing record gives null and an error with its name, so the caller has to be ready for
    // null.
    EXPECT_EQ(ArchievementRecord::load("NoSuchArchievement", 0, kChests), nullptr);
    EXPECT_TRUE(log.hasError("NoSuchArchievement"));
}

}  // namespace
