// The achievements: the 32 records, counting by kind across tiers, the daily restart under a clock
// that crosses midnight, claims (below and at the goal, twice a day, with a chest, refused by the
// store), the weapon of the day, and what lights the buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/progression/ArchievementKinds.hpp"
#include "support/RefusingStore.hpp"
#include "tests/game/meta/progression/AchievementTest.hpp"

namespace achievement_test {
namespace {

using game::GamePref;
using game::WeaponPref;

// Fixture for the achievement records. The tests share three things that live outside them: the
// store behind eng::store(), the loaded records behind list(), and the overridable local clock. A
// test that loops over cases installs an empty store and then resets the list, so that no counter,
// claim or weapon drawn in one case reaches the next.
class Achievements : public AchievementTest {
protected:
    // The four tiers of one kind, lowest goal first. They grow together: one addition of items
    // must reach each of them, so the tests set and read them as a group.
    static constexpr const char* kItemTiers[] = {"UseItemArchievement10", "UseItemArchievement30",
                                                 "UseItemArchievement50", "UseItemArchievement100"};
    // Reads the chest count straight from its store key, such as "chest2", and takes a missing key
    // as 0. The checks therefore see what a claim really wrote, not what the chest catalogue
    // reports.
    static int chests(int id) { return eng::store().getInt("chest" + std::to_string(id), 0); }
    /// Owns exactly the weapons listed (the first is everyone's).
    static void own(std::initializer_list<int> weapons) {
        for (int i : weapons) WeaponPref::weapons()[static_cast<std::size_t>(i)].buy(true);
    }
};

TEST_F(Achievements, EveryRecordLoadsAsTheKindOfItsEntry) {
    struct Row {
        const char* name;
        // The chest is an index, so 0 names a real chest and -1 means that the record grants none.
        int goal, coins, chest;
        bool daily;
        const char* text;
    };
    // The weapon record's text ends in a weapon's name from the catalogue, so it cannot stand as a
    // literal in the table. Its row has a null text instead, and the loop builds the expected
    // sentence from this name.
    const std::string bow = WeaponPref::weapons()[0].name;
    const Row rows[] = {
        {"KillEnemyArchievement50", 50, 100, -1, true, "Kill 50 enemies"},
        {"KillEnemyArchievement500", 500, 600, 0, true, "Kill 500 enemies"},
        {"HeadshotArchievement500", 500, 600, 1, true, "Make 500 headshots"},
        {"HighScoreArchievement10", 10, 300, -1, true, "Reach a score of 10"},
        {"UseItemArchievement100", 100, 1000, 2, true, "Use 100 items"},
        {"PlayTwoPlayerModeArchievement20", 20, 300, -1, true, "Play 20 two-player matches"},
        {"UseWeaponKillEnemyArchievement30", 30, 100, -1, true, nullptr},
        {"BuyCoinsAchievement", 1, 100, -1, true, "Buy coins"},
        {"OnlineTopAchievement3", 1, 100, -1, false, "Reach rank 3 online"},
        {"PlayMultiplayerModeAchievement3", 10, 600, -1, false, "Online matches to play: 10"},
        {"WinSurvivalAchievement1", 1, 100, -1, false, "Survival matches to win: 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const game::ArchievementInterface& a = achievement(r.name);
        EXPECT_EQ(a.maximumValue, r.goal);
        EXPECT_EQ(a.getBonusCoin(), r.coins);
        EXPECT_EQ(a.chestID, r.chest);
        EXPECT_EQ(a.rewardOnceADay, r.daily);
        EXPECT_EQ(a.description(), r.text ? std::string(r.text) : "Kill 30 enemies with the " + bow);
    }
    // All 32 load, each with keys of its own.
    std::set<std::string> prefixes;
    // The set drops duplicates. Two records with the same prefix would share one counter in the
    // store, and the set would then hold fewer than 32 entries while the list still holds 32.
    for (const auto& info : list().archievements) {
        ASSERT_NE(info.script(), nullptr) << info.scriptName;
        prefixes.insert(info.script()->prefKey);
    }
    EXPECT_EQ(list().archievements.size(), 32u);
    EXPECT_EQ(prefixes.size(), 32u);
}

TEST_F(Achievements, AnAdditionGrowsEveryTierAndReportsOnlyATierItBringsToItsGoal) {
    struct Case {
        const char* what;
        int before, add;
        const char* claimed;  // a tier claimed today, or none
        bool reported;
    };
    // An addition is reported when it takes some tier that is not claimed today from below its
    // goal to the goal or past it. 9 + 25 = 34 passes both 10 and 30 and gives one true; 10 + 1
    // passes nothing, because 10 was already reached; 9 + 1 with the first tier claimed today has
    // no other goal to reach.
    const Case cases[] = {
        {"still below every goal", 8, 1, nullptr, false},
        {"reaching the first goal", 9, 1, nullptr, true},
        {"past a goal already reached", 10, 1, nullptr, false},
        {"reaching the second goal with the first behind", 29, 1, nullptr, true},
        {"crossing two goals at once", 9, 25, nullptr, true},
        {"reaching only a goal claimed today", 9, 1, "UseItemArchievement10", false},
        {"reaching another goal beside one claimed today", 29, 1, "UseItemArchievement10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is swapped before the list is reset, so whatever the records read when they
        // next load comes from the empty store.
        eng::setStore(eng::PreferenceStore::inMemory());
        game::ArchievementList::reset();
        for (const char* tier : kItemTiers) setCounter(tier, c.before);
        if (c.claimed) claimedToday(c.claimed);
        EXPECT_EQ(list().addUseItemArchievement(c.add), c.reported);
        // Tiers claimed today count on as well.
        for (const char* tier : kItemTiers)
            EXPECT_EQ(achievement(tier).pref().getValue(), c.before + c.add) << tier;
    }
    // The second argument is the kind's number. One that matches no record, even a negative one,
    // must end in a plain false.
    EXPECT_FALSE(list().addAchievementCount(1, 17)) << "a kind without tiers";
    EXPECT_FALSE(list().addAchievementCount(1, -1));
    // Counters keep to their range, also from a damaged value.
    setCounter("KillEnemyArchievement50", 2'147'483'000);
    // 2,147,483,000 + 1,000,000 does not fit an int. The sum must stop at 2,147,483,647; if it
    // wrapped round, a player's progress would turn negative.
    list().addKillEnemyArchievement(1'000'000);
    EXPECT_EQ(achievement("KillEnemyArchievement50").pref().getValue(), 2'147'483'647);
    // This takes the counter from its maximum to exactly 0, so the further -5 tests the lower
    // bound alone.
    list().addKillEnemyArchievement(-2'147'483'647);
    list().addKillEnemyArchievement(-5);
    EXPECT_EQ(achievement("KillEnemyArchievement50").pref().getValue(), 0);
}

TEST_F(Achievements, DailyRecordsRestartOnTheFirstLoadOfANewDayOnly) {
    // Midnight is read once, before the clock is overridden. Both times used below, one minute
    // before it and one minute after, then refer to the same midnight whatever hour the test runs
    // at.
    const std::int64_t midnight = eng::LocalClock::nextLocalMidnightUnixMs();
    eng::LocalClock::setOverride(midnight - 60'000);
    const std::string yesterday = eng::LocalClock::today();
    // The records load under the overridden clock, so the daily ones belong to the day that is
    // about to end.
    loadAll();
    list().addKillEnemyArchievement(60);
    // A record that is not daily gets a counter as well, as the control that the new day must
    // leave alone.
    list().addPlayMultiplayerModeAchievement(2);
    ASSERT_TRUE(achievement("KillEnemyArchievement50").setPicked());
    EXPECT_FALSE(achievement("KillEnemyArchievement50").setPicked()) << "once a day";

    // Past midnight the running game keeps the day's counters, but the claim was yesterday's.
    eng::LocalClock::setOverride(midnight + 60'000);
    EXPECT_EQ(achievement("KillEnemyArchievement50").pref().getValue(), 60);
    // Nothing was reloaded since the claim, so the answer has to come from comparing the claim's
    // day with the clock at the moment of the call. A flag kept from loading would still say true.
    EXPECT_FALSE(achievement("KillEnemyArchievement50").isPickedRewardToday());

    // The next start restarts every daily record, and only those.
    game::ArchievementList::reset();
    // Resetting the list stands for a new start of the game: the next access loads the records
    // again and finds the day changed.
    EXPECT_EQ(achievement("KillEnemyArchievement50").pref().getValue(), 0);
    EXPECT_EQ(achievement("KillEnemyArchievement500").pref().getValue(), 0);
    // This preference holds the day of the last restart as text. It must now name the new day, or
    // the next load would wipe the counters again.
    EXPECT_EQ(achievement("KillEnemyArchievement50").resetRewardToday().getValue(), eng::LocalClock::today());
    // Guards the test itself: had the override not crossed into another day, the restart checks
    // would prove nothing.
    EXPECT_NE(eng::LocalClock::today(), yesterday);
    EXPECT_EQ(achievement("PlayMultiplayerModeAchievement1").pref().getValue(), 2) << "not a daily one";
    EXPECT_EQ(achievement("KillEnemyArchievement50").rewardedCount().getValue(), 1) << "claims stay counted";
    EXPECT_TRUE(eng::store().hasKey("Achievement_WeaponID")) << "the weapon of the day was drawn";

    // A second start on the same day changes nothing.
    list().addKillEnemyArchievement(7);
    // The 7 were added after the restart, so their surviving this load shows that a restart
    // depends on the day and not on loading.
    game::ArchievementList::reset();
    EXPECT_EQ(achievement("KillEnemyArchievement50").pref().getValue(), 7);
}

TEST_F(Achievements, AClaimPaysOnceForAReachedGoal) {
    struct Case {
        const char* what;
        const char* name;
        int counter;
        bool claimedToday, paid;
        int coins, counterAfter, chest;
    };
    // A paid daily claim leaves the counter as it is, and the day's mark stops a second one. A
    // paid claim that is not daily brings the counter from 3 to 0 instead, so the player has to
    // earn the goal again, and a claim made earlier the same day does not stand in the way.
    const Case cases[] = {
        {"daily, below the goal", "KillEnemyArchievement50", 49, false, false, 0, 49, -1},
        {"daily, at the goal", "KillEnemyArchievement50", 50, false, true, 100, 50, -1},
        {"daily, past the goal", "HeadshotArchievement150", 170, false, true, 300, 170, -1},
        {"daily, claimed today", "KillEnemyArchievement50", 60, true, false, 0, 60, -1},
        {"daily, with a chest", "UseItemArchievement100", 100, false, true, 1000, 100, 2},
        {"daily with a chest, below the goal", "UseItemArchievement100", 99, false, false, 0, 99, -1},
        {"not daily, at the goal", "PlayMultiplayerModeAchievement2", 3, false, true, 300, 0, -1},
        {"not daily, at the goal again the same day", "PlayMultiplayerModeAchievement2", 3, true, true, 300,
         0, -1},
        {"not daily, below the goal", "PlayMultiplayerModeAchievement2", 2, false, false, 0, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::setStore(eng::PreferenceStore::inMemory());
        game::ArchievementList::reset();
        game::ArchievementInterface& a = achievement(c.name);
        setCounter(c.name, c.counter);
        // Sets up the state an earlier claim leaves behind, the day's mark and a claim count of 1,
        // without paying any coins, so the coin check still starts from 0.
        if (c.claimedToday) {
            claimedToday(c.name);
            a.rewardedCount().setValue(1);
        }
        const int claimsBefore = a.rewardedCount().getValue();
        EXPECT_EQ(a.setPicked(), c.paid);
        EXPECT_EQ(GamePref::getCoin(), c.coins);
        EXPECT_EQ(a.pref().getValue(), c.counterAfter);
        EXPECT_EQ(a.rewardedCount().getValue(), claimsBefore + (c.paid ? 1 : 0));
        // A refused claim keeps the mark it already had, so the result is true either for a claim
        // paid now or for one made earlier today.
        EXPECT_EQ(a.isPickedRewardToday(), c.paid || c.claimedToday);
        // All three chest counts are checked, not just the expected one, so a claim that grants
        // the wrong chest or an extra one also fails.
        for (int chest = 0; chest < 3; ++chest) EXPECT_EQ(chests(chest), chest == c.chest ? 1 : 0) << chest;
    }
}

TEST_F(Achievements, AClaimTheStoreRefusesChangesNothing) {
    testing_support::RefusingStore refusing;
    eng::setStore(refusing.take());
    setCounter("KillEnemyArchievement500", 500);
    // The refusal begins after the counter is written and hits just one of the keys a claim needs.
    // This record would pay 600 coins and chest 0, so a claim written piece by piece could leave
    // coins or a chest behind without the day's mark, and the player could collect them again.
    refusing.refuse("KillEnemyArchievement500_count");
    eng::log::Capture log;
    EXPECT_FALSE(achievement("KillEnemyArchievement500").setPicked());
    EXPECT_EQ(GamePref::getCoin(), 0);
    EXPECT_EQ(chests(0), 0);
    EXPECT_FALSE(achievement("KillEnemyArchievement500").isPickedRewardToday());
    EXPECT_TRUE(log.hasError());
}

TEST_F(Achievements, TheRewardKeyReplacesTheCoinsWhenTheStoreHoldsIt) {
    // A record built by hand, outside the list, is enough here: the bonus depends on its two
    // fields and the store. The store is asked on each call, so a value written later counts at
    // once.
    game::KillEnemyArchievement a;
    a.bonusCoins = 100;
    EXPECT_EQ(a.getBonusCoin(), 100) << "no key";
    a.bonusCoinPrefKey = "BonusKill";
    EXPECT_EQ(a.getBonusCoin(), 100) << "a key the store does not hold";
    eng::store().setInt("BonusKill", 250);
    // The stored 250 replaces the record's 100 and is not added to it.
    EXPECT_EQ(a.getBonusCoin(), 250);
    eng::store().setInt("BonusKill", -40);
    EXPECT_EQ(a.getBonusCoin(), 0) << "a claim never takes coins";
}

TEST_F(Achievements, TheWeaponOfTheDayIsAnOwnedOneOrTheCheapestNotOwned) {
    struct Case {
        const char* what;
        std::initializer_list<int> owned;
        std::set<int> picks;
    };
    // The first weapon is owned without being bought, so index 1 is the cheapest one not owned in
    // the first three cases. In the last case nothing is left to buy and the draw is among owned
    // weapons alone.
    const Case cases[] = {
        {"only the first weapon owned", {}, {0, 1}},
        {"three owned: one of them or the cheapest of the rest", {2, 5}, {0, 2, 5, 1}},
        {"all but the first two owned: the cheapest not owned is the second",
         {2, 3, 4, 5, 6, 7},
         {0, 2, 3, 4, 5, 6, 7, 1}},
        {"every weapon owned", {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::setStore(eng::PreferenceStore::inMemory());
        own(c.owned);
        std::set<int> seen;
        // Fixed seeds make the draws repeatable. The loop checks both directions: no pick falls
        // outside the set, and by the end each member has come up. In the third case seven owned
        // weapons share about half the draws, so an even share is roughly 21 of 300 for each.
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            eng::Random::seed(seed);
            const int pick = game::UseWeaponKillEnemyArchievement::pickWeaponOfTheDay();
            EXPECT_TRUE(c.picks.count(pick)) << "seed " << seed << " picked " << pick;
            seen.insert(pick);
        }
        EXPECT_EQ(seen, c.picks) << "every possible pick comes up";
    }
    // The cheapest not owned beats the owned ones half the time.
    eng::setStore(eng::PreferenceStore::inMemory());
    int cheapest = 0;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        eng::Random::seed(seed);
        // With a fresh store just the first weapon is owned, so each pick is 0 or 1, and adding
        // the comparison counts the picks of 1.
        cheapest += game::UseWeaponKillEnemyArchievement::pickWeaponOfTheDay() == 1;
    }
    // An even chance over 1000 draws gives 500 on average with a standard deviation near 16. The
    // bounds lie about five deviations away, wide enough for chance and narrow enough to notice a
    // different share.
    EXPECT_GT(cheapest, 420);
    EXPECT_LT(cheapest, 580);
}

TEST_F(Achievements, AStoredWeaponOfTheDayThatNamesNoWeaponIsTheFirst) {
    loadAll();
    // A cast to a reference throws if the record is of another kind. The same object is used for
    // the whole loop, so its text must follow the stored number on each call.
    const auto& weapon = dynamic_cast<const game::UseWeaponKillEnemyArchievement&>(
        achievement("UseWeaponKillEnemyArchievement100"));
    // 3 is a valid index. 8 is the first one past the eight weapons, and 99 and -1 lie further out
    // on either side; those three must fall back to index 0 and not read outside the catalogue.
    for (int stored : {3, 99, -1, 8}) {
        SCOPED_TRACE(stored);
        eng::store().setInt("Achievement_WeaponID", stored);
        const int expected = stored == 3 ? 3 : 0;
        EXPECT_EQ(list().AchievementWeaponKillEnemy(), expected);
        EXPECT_EQ(weapon.description(), "Kill 100 enemies with the " +
                                            WeaponPref::weapons()[static_cast<std::size_t>(expected)].name);
    }
}

TEST_F(Achievements, TheButtonsLightWhileSomeRewardWaits) {
    loadAll();
    EXPECT_FALSE(list().hasUnClaimedAchievement()) << "a new player";
    setCounter("HighScoreArchievement2", 2);
    EXPECT_TRUE(list().hasUnClaimedAchievement());
    claimedToday("HighScoreArchievement2");
    EXPECT_FALSE(list().hasUnClaimedAchievement()) << "a daily one claimed today";
    // The high score record stays claimed, so from here on this record alone can light the
    // buttons. It is not daily, and its mark of today must not hide it.
    setCounter("WinCountdownAchievement1", 1);
    claimedToday("WinCountdownAchievement1");
    EXPECT_TRUE(list().hasUnClaimedAchievement()) << "one that is not daily is claimed again";
}

TEST_F(Achievements, ATopRankCountsForItsOwnRankOnly) {
    loadAll();
    // Ranks count from 0 while the record names count from 1, so rank 2 belongs to
    // OnlineTopAchievement3.
    list().setOnlineTopAchievement(2);
    for (int rank = 0; rank < 5; ++rank)
        EXPECT_EQ(achievement("OnlineTopAchievement" + std::to_string(rank + 1)).pref().getValue(),
                  rank == 2 ? 1 : 0)
            << rank;
    list().setOnlineTopAchievement(7);
    int total = 0;
    // The sum runs over the records of every kind, so a stray count anywhere would show. The 1
    // that remains is the one from rank 2 above.
    for (const auto& info : list().archievements) total += info.script()->pref().getValue();
    EXPECT_EQ(total, 1) << "no achievement has rank 7";
}

}  // namespace
}  // namespace achievement_test
