// The player's level: the table of 200 levels, the level of any total experience, the badge on the
// start screen, and the win screen's bar, which fills in real time under stopped game time and
// spans a level-up in two runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "content/Content.hpp"
#include "content/ui/PlayerLevel.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/meta/progression/GameWinLevelUpController.hpp"
#include "game/meta/progression/LevelViewController.hpp"
#include "game/meta/progression/UserLevelList.hpp"
#include "support/UiTest.hpp"

namespace {

using game::UserLevelList;

// Fixture for the level table and the badge. The total experience and the reward marks live in the
// store, and the level table is kept for the whole process, so both are renewed for each test.
class PlayerLevelTest : public testing_support::UiTest {
protected:
    // The store is put in place before the table is reset, because reading the table writes to the
    // store. The content is registered last, so that a test can load the start scene by name.
    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        UserLevelList::reset();
        content::registerAll();
    }
    // The user interface is taken down first, while the store still exists; the store is removed
    // last.
    void TearDown() override {
        UiTest::TearDown();
        UserLevelList::reset();
        eng::setStore(nullptr);
    }
};

TEST_F(PlayerLevelTest, TwoHundredLevelsOfAThousandEach) {
    const auto& levels = UserLevelList::Levels();
    ASSERT_EQ(levels.size(), 200u);
    struct Row {
        int index, exp, toNext;
        std::int64_t start, end;
    };
    // A level starts at its index times 1000: level 57 spans 57,000 to 58,000. The two ends
    // differ. Level 0 needs no experience to reach, and level 199 has nothing to go on to, so its
    // span is empty and starts and ends at 199,000.
    for (const Row& r :
         {Row{0, 0, 1000, 0, 1000}, Row{1, 1000, 1000, 1000, 2000}, Row{57, 1000, 1000, 57000, 58000},
          Row{198, 1000, 1000, 198000, 199000}, Row{199, 1000, 0, 199000, 199000}}) {
        SCOPED_TRACE(r.index);
        const UserLevelList::Level& l = levels[r.index];
        EXPECT_EQ(l.Index, r.index);
        EXPECT_EQ(l.EXP, r.exp);
        EXPECT_EQ(l.ToNextEXP, r.toNext);
        EXPECT_EQ(l.TotalStartEXP, r.start);
        EXPECT_EQ(l.TotalEndEXP, r.end);
        EXPECT_EQ(l.LevelScene, "LevelPlaying");
    }
}

TEST_F(PlayerLevelTest, TheLevelOfAnyExperienceIsItsThousandsUpToTheLast) {
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t small = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t exp;
        int level;
    };
    // Below 0 no level's span holds the total, which then shows the last level.
    for (const Case& c :
         {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1999, 1}, Case{150'500, 150}, Case{198'999, 198},
          Case{199'000, 199}, Case{250'000, 199}, Case{big, 199}, Case{-1, 199}, Case{small, 199}}) {
        SCOPED_TRACE(c.exp);
        // The extreme 64-bit values are there because the total comes from the store and may be
        // anything; finding the level must neither overflow nor index outside the table.
        EXPECT_EQ(UserLevelList::GetLevel(c.exp).Index, c.level);
    }
    // The step of 137 shares no factor with 1000, so the samples fall at changing places within
    // the levels. The range runs past 199,000 to cover the totals that stay at the last level.
    for (std::int64_t exp = 0; exp < 205'000; exp += 137)
        ASSERT_EQ(UserLevelList::GetLevel(exp).Index, std::min<std::int64_t>(exp / 1000, 199)) << exp;
}

TEST_F(PlayerLevelTest, ReadingTheTableMarksOnlyTheFirstLevelsRewardAsReceived) {
    EXPECT_FALSE(eng::store().hasKey("ULR0"));
    UserLevelList::Levels();
    // Merely reading the table stores this mark. The default of -1 tells a stored 1 from a missing
    // key.
    EXPECT_EQ(eng::store().getInt("ULR0", -1), 1);
    EXPECT_TRUE(UserLevelList::Levels()[0].RewardReceived().getValue());
    // The keys are checked before the second level's reward is read, so a key found here could
    // come only from building the table.
    for (int i = 1; i < 200; ++i) ASSERT_FALSE(eng::store().hasKey("ULR" + std::to_string(i))) << i;
    EXPECT_FALSE(UserLevelList::Levels()[1].RewardReceived().getValue());
}

TEST_F(PlayerLevelTest, TheStartScreensBadgeShowsTheLevelAndItsBar) {
    struct Case {
        const char* stored;  ///< "EXP" as text; null: never stored
        const char* name;
        // The fill is the part of the level already covered. 42,500 lies in the level with index
        // 42, shown as 43, with 500 of its 1000 done, hence 0.5.
        float fill;
    };
    // An unreadable total reads 0; a negative one shows the last level, full.
    for (const Case& c :
         {Case{nullptr, "LEVEL 1", 0}, Case{"999", "LEVEL 1", 0.999f}, Case{"1000", "LEVEL 2", 0},
          Case{"42500", "LEVEL 43", 0.5f}, Case{"250000", "LEVEL 200", 1}, Case{"-40", "LEVEL 200", 1},
          Case{"12a", "LEVEL 1", 0}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        eng::setStore(eng::PreferenceStore::inMemory());
        // The total is written as text so that a damaged value such as "12a" can be stored too. It
        // has to be there before the scene loads, because the badge is read without any further
        // refresh.
        if (c.stored) game::StoreWrite::setString("EXP", c.stored);
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
        const auto badges = eng::findAll<game::LevelViewController>();
        ASSERT_EQ(badges.size(), 1u);
        EXPECT_EQ(badges[0]->LevelName->text(), c.name);
        EXPECT_NEAR(badges[0]->ImageTop->fillAmount(), c.fill, 1e-6);
    }
}

TEST_F(PlayerLevelTest, EveryBadgeFollowsTheExperienceWhenAskedOrShown) {
    eng::GameObject& root = make("Badges", nullptr, true);
    game::LevelViewController& a =
        content::ui::levelBadge(root, content::ui::at({0.5f, 0.5f}, {0, 0}, {240, 64}));
    game::LevelViewController& b =
        content::ui::levelBadge(root, content::ui::at({0.5f, 0.5f}, {0, 80}, {240, 64}));
    step();
    EXPECT_EQ(a.LevelName->text(), "LEVEL 1");
    UserLevelList::EXP.setValue(3250);
    // One call refreshes both badges. 3250 is index 3, shown as level 4, and 250 of 1000 fills a
    // quarter.
    game::LevelViewController::UpdateUIAll();
    for (game::LevelViewController* badge : {&a, &b}) {
        EXPECT_EQ(badge->LevelName->text(), "LEVEL 4");
        EXPECT_NEAR(badge->ImageTop->fillAmount(), 0.25f, 1e-6);
    }
    UserLevelList::EXP.setValue(7000);
    // Showing a badge again refreshes that badge alone. The other one keeps level 4, since no
    // common update was asked for after the second change.
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    EXPECT_EQ(b.LevelName->text(), "LEVEL 8");
    EXPECT_EQ(a.LevelName->text(), "LEVEL 4");
}

// A bar of the win screen's kind built from plain pieces: the fill, its edge marker and the
// level-up display, inactive.
class LevelUpBarTest : public PlayerLevelTest {
protected:
    // Builds the smallest set of objects the bar writes to: the name, the fill, the edge marker
    // and the level-up display. The references are assigned by hand because no scene does it here.
    void SetUp() override {
        PlayerLevelTest::SetUp();
        eng::GameObject& root = make("Bar", nullptr, true);
        bar_ = root.add<game::GameWinLevelUpController>();
        bar_->LevelName = make("Name", &root, true).add<eng::Text>();
        bar_->TopImage = make("Top", &root, true).add<eng::Image>();
        bar_->Seperate = *make("Edge", &root, true).rectTransform();
        eng::GameObject& display = make("LevelUp", &root, true);
        bar_->LevelUpName = make("Name", &display, true).add<eng::Text>();
        bar_->LevelUpAnimation = display.add<eng::Animator>();
        // The display starts hidden, so finding it active later means that the bar showed it.
        display.setActive(false);
        // The win screen stops game time: the bar must move all the same.
        eng::Time::setTimeScale(0);
    }
    // The time scale is global. Left at 0 it would stop game time in the tests that follow.
    void TearDown() override {
        eng::Time::setTimeScale(1);
        PlayerLevelTest::TearDown();
    }
    game::GameWinLevelUpController& bar() { return *bar_; }
    float fill() { return bar_->TopImage->fillAmount(); }
    bool levelUpShown() { return bar_->LevelUpAnimation->gameObject().activeSelf(); }
    /// Runs `seconds` of real time (a frame is 1/60 s).
    void run(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

private:
    eng::Ref<game::GameWinLevelUpController> bar_;
};

TEST_F(LevelUpBarTest, WithinALevelTheBarRunsFromTheOldFillToTheNewAtHalfABarASecond) {
    // Animate returns how long the run will take: (0.5 - 0.2) / 0.5 = 0.6 seconds. The old fill
    // and the level's name are in place at once, before any frame runs.
    EXPECT_FLOAT_EQ(bar().Animate(0.2f, 0.5f, 3, 3), 0.6f);
    EXPECT_EQ(bar().LevelName->text(), "Level 3");
    EXPECT_FLOAT_EQ(fill(), 0.2f);
    run(0.3f);
    // After 0.3 seconds the bar has moved 0.15, from 0.2 to 0.35. The tolerance allows for one
    // frame, which moves it by about 0.008.
    EXPECT_NEAR(fill(), 0.35f, 0.01f);
    // The marker rides on the filled edge.
    EXPECT_FLOAT_EQ(bar().Seperate->anchorMin().x, fill());
    EXPECT_FLOAT_EQ(bar().Seperate->anchorMax().x, fill());
    run(0.35f);
    // 0.65 seconds have run, a little more than the 0.6 needed, so the bar must stop exactly at
    // its target and not run past it.
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(bar().LevelName->text(), "Level 3");
}

TEST_F(LevelUpBarTest, ALevelUpRunsToTheEndShowsTheNewLevelAndFillsAgainFromEmpty) {
    // Both runs count: 0.1 up to the end and 0.1 again from empty make 0.2 of a bar, or 0.4
    // seconds.
    EXPECT_FLOAT_EQ(bar().Animate(0.9f, 0.1f, 3, 4), 0.4f);
    run(0.1f);
    EXPECT_NEAR(fill(), 0.95f, 0.01f);
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(bar().LevelName->text(), "Level 3");
    run(0.12f);
    // At 0.22 seconds the first run, which ends at 0.2, is over. The new name and the display
    // belong to that moment and not to the start, and the second run has barely begun, at about
    // 0.01.
    EXPECT_TRUE(levelUpShown());
    EXPECT_EQ(bar().LevelName->text(), "Level 4");
    EXPECT_EQ(bar().LevelUpName->text(), "Level 4");
    EXPECT_LT(fill(), 0.05f);
    run(0.2f);
    EXPECT_FLOAT_EQ(fill(), 0.1f);
    EXPECT_FLOAT_EQ(bar().Seperate->anchorMax().x, 0.1f);
}

TEST_F(LevelUpBarTest, FillsOutsideTheBarAreKeptToIt) {
    // The last level's fill is 1 and a damaged total may give anything: the bar never leaves 0..1.
    EXPECT_FLOAT_EQ(bar().Animate(-0.5f, 1.7f, 200, 200), 2.0f);
    // The start is held to 0 and the target to 1 before the time is worked out, which gives 2
    // seconds; the raw values would give 4.4.
    EXPECT_FLOAT_EQ(fill(), 0);
    run(2.1f);
    EXPECT_FLOAT_EQ(fill(), 1);
}

}  // namespace
