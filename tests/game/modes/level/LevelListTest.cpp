// The level table: its 200 rows against the published row table, the medal thresholds and the medal
// of a score, the stored state of each level, and the centred level.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/modes/level/GameMedal.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelResultScreen.hpp"

namespace {

using game::LevelList;
using Medal = game::GameMedal::LevelMedal;

// Runs the static level table against a throwaway preference store, so no scene is loaded and no
// real save is touched. The table is built on the first read after a reset, and that build also
// writes the first level's opening state to the store. The table and the centred level are cached
// statically, so a test that changes a stored value resets before it reads again. Medal and
// percentage checks are plain arithmetic and need no stored state.
class LevelListTest : public ::testing::Test {
protected:
    // The empty store goes in before the cache is dropped, so the next read builds the table from
    // this store and not from what an earlier test left.
    void SetUp() override {
        eng::setStore(eng::PreferenceStore::inMemory());
        LevelList::reset();
    }
    // The cached table goes while its store is still installed; the next test starts with neither.
    void TearDown() override {
        LevelList::reset();
        eng::setStore(nullptr);
    }
};

TEST_F(LevelListTest, RowsFollowTheTable) {
    const auto& rows = LevelList::levels();
    ASSERT_EQ(rows.size(), 200u);
    struct Row {
        int index, bots;
        float health, bossHealth;
        const char* itemSpawn;
        const char* scene;
        const char* boss;
    };
    // Indexes count from 0, so row 0 is shown to the player as level 1. The picks are the rows
    // where a value changes, plus the last one. From row 5 on the enemy count is the index plus 2:
    // row 9 has 11, row 199 has 201.
    const Row table[] = {
        {0, 3, 0.5f, 0.6f, "Item Spawn", "LevelPlaying", "Boss Archer Start"},
        {1, 5, 0.5f, 1, "Item Spawn", "LevelPlaying", "Boss Snowboy"},
        {2, 8, 0.5f, 1.5f, "Item Spawn", "LevelPlaying", "1-StickmanMummie"},
        {3, 10, 0.5f, 1.5f, "Item Spawn", "LevelPlaying", "Spearman Sparta"},
        {4, 3, 1, 1.5f, "Item Spawn", "LevelPlaying", "4-Spearman Nasus"},
        {5, 7, 1, 1.5f, "Item Spawn 6", "LevelPlaying", "6-StickmanAxe6"},
        {6, 8, 1, 1.5f, "Item Spawn", "LevelPlaying", "3-StickmanGrenade"},
        {9, 11, 1, 1.5f, "Item Spawn 10", "LevelPlaying", "7-Bowman"},
        {10, 12, 1, 1.5f, "Item Spawn", "LevelPlaying2", "5-StickmanAxe5"},
        {14, 16, 1, 1.5f, "Item Spawn 10", "LevelPlaying", "2-StickmanShovel"},
        {15, 17, 1, 1.5f, "Item Spawn", "LevelPlaying", "Bowman Saberlight"},
        {16, 18, 1, 1.5f, "Item Spawn", "LevelPlaying", "12-StickmanMagicCard"},
        {17, 19, 1, 1.5f, "Item Spawn", "LevelPlaying", "Spearman Sparta"},
        {19, 21, 1, 1.5f, "Item Spawn 10", "LevelPlaying", "Spearman Sparta"},
        {20, 22, 1, 1.5f, "Item Spawn", "LevelPlaying3", "Spearman Sparta"},
        {199, 201, 1, 1.5f, "Item Spawn", "LevelPlaying", "Spearman Sparta"},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.index);
        const LevelList::Level& l = rows[r.index];
        EXPECT_EQ(l.Index, r.index);
        EXPECT_EQ(l.NumberOfBot, r.bots);
        EXPECT_FLOAT_EQ(l.HealthScale, r.health);
        EXPECT_FLOAT_EQ(l.BossHealthScale, r.bossHealth);
        EXPECT_EQ(l.ItemSpawnResourcesName, r.itemSpawn);
        EXPECT_EQ(l.SceneName, r.scene);
        EXPECT_EQ(l.BossResourcesName, r.boss);
        EXPECT_EQ(l.Score.key, "LS" + std::to_string(r.index));
    }
    // Every row not listed follows the last line: row + 2 enemies, full health, the table's boss.
    int others = 0;
    for (const LevelList::Level& l : rows) {
        if (l.Index < 5) continue;
        EXPECT_EQ(l.NumberOfBot, l.Index + 2);
        EXPECT_TRUE(l.isTwoStickman && l.isMove && !l.StickmanScoreRange);
        // Rows up to 20 may have their own boss or arena, so the count takes in only the rows
        // above them.
        if (l.Index > 20) others += l.BossResourcesName == "Spearman Sparta" && l.SceneName == "LevelPlaying";
    }
    // Rows 21 to 199 make 179, so a single row with another boss or scene breaks the equality.
    EXPECT_EQ(others, 179);

    // The first level: bowmen only, one at a time, none walking.
    const LevelList::Level& first = rows[0];
    EXPECT_FALSE(first.isTwoStickman);
    EXPECT_FALSE(first.isMove);
    ASSERT_TRUE(first.StickmanScoreRange);
    ASSERT_EQ(first.StickmanScoreRange->size(), 1u);
    // One range from 0 to the largest int means that no score can leave the first level without a
    // ratio.
    EXPECT_TRUE((*first.StickmanScoreRange)[0].ScoreRange.contains(0));
    EXPECT_TRUE((*first.StickmanScoreRange)[0].ScoreRange.contains(2147483647));
    EXPECT_EQ((*first.StickmanScoreRange)[0].StickmanRatio.Ranges(),
              (std::vector<float>{100, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LevelListTest, MedalThresholdsAndTheMedalOfAScore) {
    struct Case {
        int bots;
        std::array<int, 5> range;
    };
    // The thresholds fit the kill total, boss included, times 1, 1.5, 1.8 and 2, with the fraction
    // dropped. For 8 enemies the total is 9, which gives 9, 13.5 cut to 13, 16.2 cut to 16, and
    // 18. The top one is the score when every kill is a headshot worth 2.
    for (const Case& c :
         {Case{3, {0, 4, 6, 7, 8}}, Case{8, {0, 9, 13, 16, 18}}, Case{201, {0, 202, 303, 363, 404}}}) {
        SCOPED_TRACE(c.bots);
        const LevelList::Level l = LevelList::GenerateLevel(17, c.bots);
        EXPECT_EQ(l.NumberOfBot, c.bots);
        EXPECT_EQ(l.ScoreMedalRange, c.range);
        // One below and at each threshold.
        const Medal below[] = {Medal::None, Medal::None, Medal::Silver, Medal::Golden, Medal::Diamond};
        const Medal at[] = {Medal::None, Medal::Silver, Medal::Golden, Medal::Diamond, Medal::Master};
        // Starts at 1 because threshold 0 is a score of 0, which earns no medal; the scores
        // beneath it are the negative states checked further down.
        for (int k = 1; k < 5; ++k) {
            EXPECT_EQ(l.getMedal(c.range[k] - 1), below[k]) << "one below threshold " << k;
            EXPECT_EQ(l.getMedal(c.range[k]), at[k]) << "at threshold " << k;
        }
        EXPECT_EQ(l.getMedal(c.range[4] + 50), Medal::Master);
        // The stored states of a level never won earn nothing.
        EXPECT_EQ(l.getMedal(-1), Medal::None);
        EXPECT_EQ(l.getMedal(-2), Medal::None);
    }
}

TEST_F(LevelListTest, MedalNamesColoursAndExperience) {
    struct Case {
        int medal;
        const char* name;
        const char* color;
        int exp;
        const char* picture;
    };
    // Experience grows by 150 a medal, 4 × 150 = 600 at the top. Value 7 must give 0, not 1050, so
    // the amount can't come from multiplying an unchecked value.
    const Case cases[] = {{0, "", "000000", 0, "Medal_None"},
                          {1, "Silver", "000000", 150, "Medal_Silver"},
                          {2, "Golden", "000000", 300, "Medal_Golden"},
                          {3, "Diamond", "0051C1", 450, "Medal_Diamond"},
                          {4, "Headshot Master", "C10000", 600, "Medal_Master"},
                          // Out of range: the top medal's name and colour, no experience.
                          {7, "Headshot Master", "C10000", 0, "Medal_Master"},
                          {-1, "Headshot Master", "C10000", 0, "Medal_Master"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medal);
        const auto m = static_cast<Medal>(c.medal);
        EXPECT_EQ(game::GameMedal::GetMedalName(m), c.name);
        EXPECT_EQ(game::GameMedal::GetMedalColor(m), c.color);
        EXPECT_EQ(game::GameMedal::GetRewardEXP(m), c.exp);
        EXPECT_EQ("Medal_" + game::GameMedal::enumName(m), c.picture);
    }
}

TEST_F(LevelListTest, FirstReadOpensTheFirstLevelForGood) {
    // Holds only before the first call to levels(), since that call stores the key.
    EXPECT_FALSE(eng::store().hasKey("LS0"));
    const auto& rows = LevelList::levels();
    // The fallback 99 is no valid state here, so a missing key can't pass for a stored one.
    EXPECT_EQ(eng::store().getInt("LS0", 99), LevelList::kUnlocked) << "row 0 is stored open";
    EXPECT_EQ(rows[0].Score.getValue(), -1);
    EXPECT_EQ(rows[1].Score.getValue(), -2);
    EXPECT_EQ(rows[199].Score.getValue(), -2);
    // A locked level reads as -2 without being written; only row 0 gets a key from the build.
    EXPECT_FALSE(eng::store().hasKey("LS1"));

    // A won first level keeps its best score when the table is built again.
    game::StoreWrite::setInt("LS0", 7);
    // Without the reset the built table would be reused, and the check that rebuilding leaves an
    // existing score alone would prove nothing.
    LevelList::reset();
    EXPECT_EQ(LevelList::levels()[0].Score.getValue(), 7);
}

TEST_F(LevelListTest, NeighbouringRowsClampToTheTable) {
    const auto& rows = LevelList::levels();
    // GetLevel takes an offset from its own row, while at() takes an absolute index; both stop at
    // 0 and 199.
    EXPECT_EQ(rows[199].GetLevel(1).Index, 199);
    EXPECT_EQ(rows[2].GetLevel(-5).Index, 0);
    EXPECT_EQ(rows[2].GetLevel(1).Index, 3);
    EXPECT_EQ(rows[0].GetLevel(2147483647).Index, 199);
    // The lowest int is written as a subtraction because 2147483648 doesn't fit an int literal.
    // Added to 5 it stays in range and clamps to 0.
    EXPECT_EQ(rows[5].GetLevel(-2147483647 - 1).Index, 0);
    EXPECT_EQ(LevelList::at(-3).Index, 0);
    EXPECT_EQ(LevelList::at(500).Index, 199);
}

TEST_F(LevelListTest, CentredLevelStartsFromTheStoreClampedIntoTheTable) {
    struct Case {
        int stored, centred;
    };
    // A stored index outside the table would hide the whole stage map.
    for (Case c : {Case{0, 0}, Case{57, 57}, Case{199, 199}, Case{250, 199}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored);
        // Drops the centred level kept from the previous case, so the next read goes back to the
        // store.
        LevelList::reset();
        game::StoreWrite::setInt("LastPlayLevel", c.stored);
        EXPECT_EQ(LevelList::NextPlayingLevel(), c.centred);
    }
    // Setting it is for this run only.
    LevelList::NextPlayingLevel(12);
    EXPECT_EQ(LevelList::NextPlayingLevel(), 12);
    // The last case above left -4 in the store. Finding it still there shows that neither the
    // clamped read nor the setter writes back.
    EXPECT_EQ(eng::store().getInt("LastPlayLevel"), -4);
    LevelList::NextPlayingLevel(300);
    EXPECT_EQ(LevelList::NextPlayingLevel(), 199);
}

TEST_F(LevelListTest, ResultPercentagesRoundHalvesToTheEvenNeighbour) {
    struct Case {
        int part, whole, percent;
    };
    // 1/8 is 12.5 and goes down to 12, while 3/8 is 37.5 and goes up to 38; rounding halves
    // upwards would give 13 for the first. A whole of 0 yields 0 even with a part of 3, so a match
    // without kills shows 0 percent.
    for (Case c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{7, 40, 18}, Case{2, 3, 67},
                   Case{4, 4, 100}, Case{0, 0, 0}, Case{3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.part << "/" << c.whole);
        EXPECT_EQ(game::LevelResultScreen::percent(c.part, c.whole), c.percent);
    }
}

}  // namespace
