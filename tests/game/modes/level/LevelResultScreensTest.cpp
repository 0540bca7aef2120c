// The level's result screens over a real level match: a win settles the level (best score,
// experience of a better medal, coins, the next level's unlock and the furthest level reached) and
// reports it, a loss pays twice its score and stores nothing else, the numbers shown, the experience
// bar through a level-up, and where each button leads.
#include <fmt/format.h>

#include <map>
#include <regex>

#include "support/StoreLockHolder.hpp"
#include "support/TempDir.hpp"

#include "engine/services/LocalAds.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/LocalShare.hpp"
#include "engine/services/Services.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/meta/progression/UserLevelList.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/modes/level/LevelAutoplay.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/ads/InterstitialAds.hpp"
#include "tests/game/modes/level/LevelMatchTest.hpp"

namespace level_test {

namespace {

using game::LevelList;
using game::UserLevelList;

class LevelResultScreensTest : public LevelMatchTest {
protected:
    static game::LevelPlayingGameWinController& winScreen() { return *match().GameWinUI; }
    static game::LevelPlayingGameOverController& lostScreen() { return *match().GameOverUI; }

    /// Plays row `index` to its win, the first `headshots` kills by headshots (the boss last), and
    /// runs until the win screen's numbers have counted up.
    void win(int index, int headshots) {
        startLevel(index);
        const int ordinary = LevelList::at(index).NumberOfBot;
        ASSERT_TRUE(stepUntil(
            [&] {
                if (game::StickmanArcherCharacter* e = enemy()) {
                    e->lastHitHeadshot = score().KilledStickman < headshots;
                    e->die();
                }
                return score().KilledStickman >= ordinary;
            },
            60 * 60 * 4));
        awaitBoss();
        boss()->lastHitHeadshot = headshots > ordinary;
        boss()->die();
        ASSERT_TRUE(stepUntil([] { return shown(match().GameWinUI.get()); }, 120));
        stepSeconds(1.5f);
    }
    /// Plays row `index` to a loss after `kills` ordinary kills (without headshots): the player
    /// falls and declines the revive.
    void lose(int index, int kills) {
        startLevel(index);
        ASSERT_TRUE(stepUntil(
            [&] {
                if (score().KilledStickman < kills)
                    if (game::StickmanArcherCharacter* e = enemy()) e->die();
                return score().KilledStickman >= kills;
            },
            60 * 60 * 2));
        killPlayer();
        ASSERT_TRUE(stepUntil([] { return shown(match().saveMeMenu.get()); }, 120));
        match().saveMeMenu->closeMenu();
        ASSERT_TRUE(stepUntil([] { return shown(match().GameOverUI.get()); }, 10));
        stepSeconds(1.5f);
    }

    static int stored(int row) { return LevelList::at(row).Score.getValue(); }
    static std::vector<std::string> events(std::string_view prefix) {
        std::vector<std::string> out;
        auto& analytics = dynamic_cast<eng::services::LocalAnalytics&>(eng::services::analytics());
        for (const auto& call : analytics.calls().of("event")) {
            const std::string text = call["text"];
            if (text.starts_with(prefix)) out.push_back(text);
        }
        return out;
    }
};

TEST_F(LevelResultScreensTest, AWinStoresABetterScoreTheExperienceOfABetterMedalCoinsAndTheUnlock) {
    struct Case {
        int headshots;
        const char* medal;  ///< the name as shown
        int best;
        std::int64_t exp;     ///< the total after the win
        const char* expText;  ///< empty: the experience row is hidden
        std::int64_t coins;   ///< paid by this win
    };
    // Level 1 has three enemies and the boss: 4 to 8 points, medals at 4, 6, 7 and 8.
    const Case cases[] = {
        {2, "<color=#000000>Golden</color>", 6, 300, "+300 EXP", 12 + 200},     // the first win
        {4, "<color=#C10000>Headshot Master</color>", 8, 600, "+300 EXP", 16},  // better: 600 - 300
        {3, "<color=#0051C1>Diamond</color>", 8, 600, "", 14},                  // worse: nothing but coins
        {4, "<color=#C10000>Headshot Master</color>", 8, 600, "", 16},          // the same again
    };
    std::int64_t balance = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medal);
        win(0, c.headshots);
        balance += c.coins;
        auto& screen = winScreen();
        EXPECT_EQ(text(screen.MedalName), c.medal);
        EXPECT_EQ(stored(0), c.best);
        EXPECT_EQ(text(screen.BestScoreText), std::to_string(c.best));
        EXPECT_EQ(text(screen.ScoreText), std::to_string(score().Score));
        EXPECT_EQ(UserLevelList::EXP.getValue(), c.exp);
        EXPECT_EQ(game::GamePref::getCoin(), balance);
        EXPECT_EQ(text(screen.CoinText), std::to_string(c.coins));
        const bool expShown = *c.expText != 0;
        EXPECT_EQ(screen.EXPTransform->gameObject().activeSelf(), expShown);
        if (expShown) {
            EXPECT_EQ(text(screen.EXPText), c.expText);
        } else {
            // The rows move up into the experience row's room.
            EXPECT_EQ(screen.ParamTransform->anchoredPosition(), (eng::Vec2{0, -9.5f}));
            EXPECT_EQ(screen.CoinTransform->anchoredPosition(), (eng::Vec2{0, -130.43f}));
            EXPECT_EQ(screen.BottomButtonTransform->anchoredPosition(), (eng::Vec2{0, -262.27f}));
        }
        // The second level opens once, and the map centres on it from now on.
        EXPECT_EQ(stored(1), LevelList::kUnlocked);
        EXPECT_EQ(LevelList::NextPlayLevel.getValue(), 1);
        EXPECT_EQ(LevelList::NextPlayingLevel(), 1);
    }
    EXPECT_EQ(events("Win Level"),
              (std::vector<std::string>{"Win Level 1_6_Golden", "Win Level 1_8_Master",
                                        "Win Level 1_7_Diamond", "Win Level 1_8_Master"}));
}

TEST_F(LevelResultScreensTest, TheWinScreenShowsTheKillsTheirShareOfHeadshotsAndTheMedalsSprites) {
    // An earlier Silver on level 1: this win beats it, and the screen shows both medals.
    LevelList::at(0).Score.setValue(4);
    win(0, 1);
    auto& screen = winScreen();
    EXPECT_EQ(text(screen.KillText), "4");
    EXPECT_EQ(text(screen.HeadshotText), "25%");
    // Streaks and hits are not counted in a level: no shots, no hit rate.
    EXPECT_EQ(text(screen.KillStreakText), "0");
    EXPECT_EQ(text(screen.HitRateText), "0%");
    ASSERT_TRUE(screen.MedalImage->sprite());
    EXPECT_EQ(screen.MedalImage->sprite()->name(), "Medal_Silver");
    EXPECT_FALSE(screen.PreviousMedalImage->gameObject().activeSelf()) << "Silver again is no step up";
    EXPECT_EQ(game::GamePref::getCoin(), 10) << "no first-win bonus on a level already won";

    win(0, 3);
    EXPECT_EQ(winScreen().MedalImage->sprite()->name(), "Medal_Diamond");
    ASSERT_TRUE(winScreen().PreviousMedalImage->gameObject().activeSelf());
    EXPECT_EQ(winScreen().PreviousMedalImage->sprite()->name(), "Medal_Silver");
}

TEST_F(LevelResultScreensTest, PercentagesAreWholeWithHalvesToTheEvenNeighbour) {
    struct Case {
        int part, whole, percent;
    };
    // 7/40 is 17.5: a float product would give 17.
    for (const Case& c : {Case{7, 40, 18}, Case{1, 8, 12}, Case{3, 8, 38}, Case{1, 3, 33}, Case{2, 3, 67},
                          Case{0, 0, 0}, Case{5, 0, 0}, Case{40, 40, 100}})
        EXPECT_EQ(game::LevelResultScreen::percent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
    // As the screens show them: a hit rate with shots and one without.
    startLevel(0);
    score().ShotArrow = 40;
    score().HitArrow = 7;
    score().KilledStickman = 40;
    score().HeadShot = 7;
    lostScreen().Init({});
    EXPECT_EQ(text(lostScreen().HitRateText), "18%");
    EXPECT_EQ(text(lostScreen().HeadshotText), "7") << "the lost screen counts headshots";
    winScreen().Init({});
    EXPECT_EQ(text(winScreen().HitRateText), "18%");
    EXPECT_EQ(text(winScreen().HeadshotText), "18%");
    score().ShotArrow = 0;
    score().HitArrow = 0;
    lostScreen().Init({});
    EXPECT_EQ(text(lostScreen().HitRateText), "0%");
}

TEST_F(LevelResultScreensTest, ALevelUpAcrossAThousandRunsTheBarToTheEndAndOnInTheNextLevel) {
    UserLevelList::EXP.setValue(900);
    win(0, 2);  // Golden: +300
    EXPECT_EQ(UserLevelList::EXP.getValue(), 1200);
    game::GameWinLevelUpController& bar = *winScreen().LevelUp;
    // 0.9 to the end in 0.2 s, then 0 to 0.2 in 0.4 s: long over.
    EXPECT_EQ(text(bar.LevelName), "Level 2");
    EXPECT_EQ(text(bar.LevelUpName), "Level 2");
    EXPECT_TRUE(bar.LevelUpAnimation->gameObject().activeInHierarchy());
    EXPECT_NEAR(bar.TopImage->fillAmount(), 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "all of it under stopped game time";

    // Within a level the display stays hidden.
    UserLevelList::EXP.setValue(2100);
    LevelList::at(0).Score.setValue(4);
    win(0, 2);  // Silver to Golden: +150
    EXPECT_EQ(UserLevelList::EXP.getValue(), 2250);
    EXPECT_EQ(text(winScreen().LevelUp->LevelName), "Level 3");
    EXPECT_FALSE(winScreen().LevelUp->LevelUpAnimation->gameObject().activeSelf());
    EXPECT_NEAR(winScreen().LevelUp->TopImage->fillAmount(), 0.25f, 1e-5);
}

TEST_F(LevelResultScreensTest, TheLastLevelUnlocksNothing) {
    // Reached through Next while still locked, and won (its 201 enemies counted, not fought).
    LevelList::NextPlayLevel.setValue(150);
    startLevel(199);
    score().KilledStickman = score().Score = 202;
    winScreen().Init({});
    EXPECT_EQ(stored(199), 202);
    EXPECT_EQ(LevelList::NextPlayLevel.getValue(), 150);
    EXPECT_EQ(events("Win Level"), (std::vector<std::string>{"Win Level 200_202_Silver"}));
}

TEST_F(LevelResultScreensTest, ALossPaysTwiceItsScoreAndStoresNothingElse) {
    struct Case {
        int kills;
        bool coinRow;
    };
    std::int64_t balance = 0;
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(c.kills);
        lose(1, c.kills);
        balance += 2 * c.kills;
        auto& screen = lostScreen();
        EXPECT_EQ(text(screen.ScoreText), std::to_string(c.kills));
        EXPECT_EQ(text(screen.KillText), std::to_string(c.kills));
        EXPECT_EQ(screen.CoinTransform->gameObject().activeSelf(), c.coinRow);
        if (c.coinRow) {
            EXPECT_EQ(text(screen.CoinText), "6");
        }
        EXPECT_EQ(game::GamePref::getCoin(), balance);
        EXPECT_EQ(stored(1), LevelList::kLocked);
        EXPECT_EQ(stored(2), LevelList::kLocked);
        EXPECT_EQ(UserLevelList::EXP.getValue(), 0);
        EXPECT_FALSE(eng::store().hasKey("LastPlayLevel"));
    }
    EXPECT_TRUE(events("Win Level").empty());
}

TEST_F(LevelResultScreensTest, NextPlaysTheFollowingLevelEvenLockedWhichItsOwnWinThenStores) {
    // Lost on level 4 with level 5 locked: Next plays level 5 all the same.
    lose(3, 2);
    game::RandomBackgroundController::renewBackground = false;
    lostScreen().NextLevelButton();
    EXPECT_TRUE(game::RandomBackgroundController::renewBackground) << "a new arena for a new level";
    step(2);
    ASSERT_TRUE(game::LevelPlayingSceneController::Level);
    EXPECT_EQ(game::LevelPlayingSceneController::Level->Index, 4);
    EXPECT_EQ(stored(4), LevelList::kLocked) << "playing it opens nothing";
    // Won, the locked level takes its score at once and opens the next.
    win(4, 0);
    EXPECT_EQ(stored(4), 4);
    EXPECT_EQ(stored(5), LevelList::kUnlocked);
    EXPECT_EQ(LevelList::NextPlayLevel.getValue(), 5);
}

TEST_F(LevelResultScreensTest, HomeAndRetryOfferAFullScreenVideoNextAndShareDoNot) {
    eng::services::LocalAdsOptions options;
    options.answer = eng::services::AdAnswer::Ready;
    eng::services::ServiceSet set;
    set.ads = std::make_unique<eng::services::LocalAds>(options);
    eng::services::install(std::move(set));
    auto& ads = dynamic_cast<eng::services::LocalAds&>(eng::services::ads());
    // Past the first ninety seconds, in which no full-screen video comes.
    step(60 * 91);
    struct Case {
        const char* button;
        bool video;
        const char* scene;
        int level;  ///< the level played next (index)
    };
    for (const Case& c :
         {Case{"HomeButton", true, "StartScene", -1}, Case{"RetryButton", true, "LevelPlaying", 0},
          Case{"NextLevelButton", false, "LevelPlaying", 1}}) {
        SCOPED_TRACE(c.button);
        game::LevelPlayingSceneController::Level.reset();
        win(0, 0);
        game::InterstitialAds::reset();
        const std::size_t videos = ads.calls().of("show").size();
        auto& screen = winScreen();
        const std::string button = c.button;
        if (button == "HomeButton") screen.HomeButton();
        if (button == "RetryButton") screen.RetryButton();
        if (button == "NextLevelButton") screen.NextLevelButton();
        // A second finger on another button in the same frame goes nowhere else.
        screen.NextLevelButton();
        EXPECT_EQ(ads.calls().of("show").size(), videos + (c.video ? 1 : 0));
        step(3);
        EXPECT_EQ(eng::Scenes::activeSceneName(), c.scene);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        if (c.level >= 0) {
            EXPECT_EQ(game::LevelPlayingSceneController::Level->Index, c.level);
        }
        eng::Scenes::loadNow("StartScene");
        step(4);  // the video's answer
    }
    win(0, 0);
    auto& share = dynamic_cast<eng::services::LocalShare&>(eng::services::share());
    const std::size_t shares = share.calls().of("share").size();
    winScreen().ShareButton();
    EXPECT_EQ(share.calls().of("share").size(), shares + 1);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "LevelPlaying");
}

TEST_F(LevelResultScreensTest, TheWinScreenHoldsTheBannerOffWhileItIsUp) {
    startLevel(0);
    const int before = game::BannerAds::AdsPopupBlockVisibility();
    killOrdinaryEnemies();
    awaitBoss();
    boss()->die();
    ASSERT_TRUE(stepUntil([] { return shown(match().GameWinUI.get()); }, 120));
    EXPECT_EQ(game::BannerAds::AdsPopupBlockVisibility(), before + 1);
    winScreen().HomeButton();
    step(3);
    EXPECT_EQ(game::BannerAds::AdsPopupBlockVisibility(), before);
}

TEST_F(LevelResultScreensTest, NumbersCountUpInRealTimeWhileGameTimeStands) {
    startLevel(0);
    killOrdinaryEnemies(true);
    awaitBoss();
    boss()->die();
    ASSERT_TRUE(stepUntil([] { return shown(match().GameWinUI.get()); }, 120));
    auto& screen = winScreen();
    EXPECT_EQ(text(screen.ScoreText), "0");
    EXPECT_EQ(text(screen.CoinText), "0");
    stepSeconds(0.3f);
    const int midway = std::stoi(text(screen.ScoreText));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 7);
    stepSeconds(1.2f);
    EXPECT_EQ(text(screen.ScoreText), "7");
    EXPECT_EQ(text(screen.CoinText), "214");
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(LevelResultScreensTest, AResultTheStoreRefusesChangesNothingAndShowsNothingPaid) {
    testing_support::TempDir dir;
    eng::setStore(eng::PreferenceStore::open(dir.path()));
    startLevel(0);
    eng::store().setBusyTimeout(std::chrono::milliseconds(20));
    score().KilledStickman = 4;
    score().Score = 6;
    {
        testing_support::StoreLockHolder other(eng::store().file());
        ASSERT_TRUE(other.held());
        winScreen().Init({});
        lostScreen().Init({});
    }
    EXPECT_EQ(stored(0), LevelList::kUnlocked);
    EXPECT_EQ(stored(1), LevelList::kLocked);
    EXPECT_EQ(UserLevelList::EXP.getValue(), 0);
    EXPECT_EQ(game::GamePref::getCoin(), 0);
    EXPECT_EQ(LevelList::NextPlayingLevel(), 0) << "the map stays on the level that was not opened";
    EXPECT_EQ(text(winScreen().BestScoreText), "0");
    EXPECT_EQ(text(winScreen().CoinText), "0");
    EXPECT_FALSE(winScreen().EXPTransform->gameObject().activeSelf());
    EXPECT_FALSE(lostScreen().CoinTransform->gameObject().activeSelf());
    // The win is still reported: it was played.
    EXPECT_EQ(events("Win Level"), (std::vector<std::string>{"Win Level 1_6_Golden"}));
    eng::setStore(eng::PreferenceStore::inMemory());
}

TEST_F(LevelResultScreensTest, AutoplayClimbsThroughTheButtonsAndFillsTheStoreAsAPlayerWould) {
    eng::GameObject& o = make("Autoplay");
    std::vector<std::string> lines;
    o.add<game::LevelAutoplay>().report = [&lines](const std::string& line) { lines.push_back(line); };
    eng::keepAcrossLoads(o);
    loadLevel(0);
    ASSERT_TRUE(stepUntil([&] { return lines.size() >= 4; }, 60 * 60 * 12))
        << lines.size() << " levels ended";
    // What a player's results would have stored: each level's best and the experience of its medals.
    const std::regex form(R"(level (\d+): (win|lost), score (\d+), .*)");
    std::map<int, int> best;
    std::int64_t exp = 0;
    int furthest = 0;
    for (const std::string& line : lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, form)) << line;
        if (m[2] != "win") continue;
        const int index = std::stoi(m[1]) - 1, points = std::stoi(m[3]);
        const LevelList::Level& row = LevelList::at(index);
        const int before = best.contains(index) ? best[index] : -1;
        exp += std::max(0, game::GameMedal::GetRewardEXP(row.getMedal(points)) -
                               game::GameMedal::GetRewardEXP(row.getMedal(before)));
        best[index] = std::max(before, points);
        furthest = std::max(furthest, index + 1);
    }
    ASSERT_FALSE(best.empty()) << "no level won";
    for (const auto& [index, points] : best) EXPECT_EQ(stored(index), points) << "level " << index + 1;
    EXPECT_EQ(stored(furthest), LevelList::kUnlocked);
    EXPECT_EQ(LevelList::NextPlayLevel.getValue(), furthest);
    EXPECT_EQ(UserLevelList::EXP.getValue(), exp);
}

}  // namespace

}  // namespace level_test
