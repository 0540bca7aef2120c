// A level from its first enemy to its result: kills through real arrows, the counter, the boss and
// its banner, the boss's fall and the time it stops, the revive and the two ways to lose, and a
// level whose scene lacks the two-enemy markers.
#include "tests/game/modes/level/LevelMatchTest.hpp"

#include "engine/core/Log.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"

namespace level_test {

namespace {

TEST_F(LevelMatchTest, ScriptedShotsWinTheFirstLevel) {
    startLevel(0);
    auto& m = match();
    EXPECT_TRUE(m.playing);
    EXPECT_EQ(text(m.LevelName), "Level 1");
    EXPECT_EQ(text(m.LifeTimeUI->text), "0/3");
    // The player stands its ground whatever the enemies hit: this is about the player's kills.
    shieldPlayer();

    // Real arrows, loosed by dragging the bow, until the three enemies have fallen.
    for (int shot = 0; shot < 40 && score().KilledStickman < 3; ++shot) {
        if (game::StickmanArcherCharacter* e = enemy()) shootAt(*e);
        step(30);
    }
    ASSERT_EQ(score().KilledStickman, 3) << "the player's arrows never killed the third enemy";
    EXPECT_EQ(text(m.LifeTimeUI->text), "3/3");
    EXPECT_EQ(director().NewStickmanCount, 3) << "no enemy beyond the level's count";
    EXPECT_FALSE(director().isInGenerating());

    // The boss: its banner half a second after the last kill, the boss itself 0.3 s after that.
    ASSERT_TRUE(stepUntil([&] { return shown(m.BossSpawnAlert.get()); }, 40));
    EXPECT_FALSE(m.LifeTimeUI->gameObject().activeSelf()) << "the counter gives way to the boss";
    EXPECT_FALSE(m.BossUpdater->gameObject().activeSelf());
    stepSeconds(0.3f);
    ASSERT_TRUE(living(boss()));
    EXPECT_EQ(m.BossUpdater->stickmanName, "Boss Archer Start");
    EXPECT_FLOAT_EQ(m.BossUpdater->healthScale, 0.6f);
    ASSERT_TRUE(m.BossUpdater->gameObject().get<game::ArrowTimelyDestroy>());
    EXPECT_FLOAT_EQ(m.BossUpdater->gameObject().get<game::ArrowTimelyDestroy>()->DestroyTime, 8);

    double fellAt = -1;
    m.BossUpdater->onDie.addListener([&] { fellAt = eng::Time::realtimeSinceStartup(); });
    // Each arrow lands before the next is loosed, so that the fall is seen the frame it happens.
    for (int shot = 0; shot < 40 && living(boss()); ++shot) {
        shootAt(*boss());
        for (int frame = 0; frame < 80 && living(boss()); ++frame) step();
    }
    ASSERT_FALSE(living(boss())) << "the player's arrows never felled the boss";
    EXPECT_TRUE(m.bossDie());
    EXPECT_EQ(score().KilledStickman, 4);
    EXPECT_FALSE(m.playing);
    // Real seconds since the fall, the clock of the banner, the ramp and the screen.
    auto since = [&] { return eng::Time::realtimeSinceStartup() - fellAt; };
    auto until = [&](double seconds) {
        while (since() < seconds - 1e-6) step();
    };
    ASSERT_LT(since(), 0.45) << "the test stepped past the banner";
    // The fall stops game time and brings it back over the ramp.
    EXPECT_LT(eng::Time::timeScale(), 0.5f);
    until(0.45);
    EXPECT_FALSE(shown(m.GameWinCongratulation.get()));
    until(0.55);
    EXPECT_TRUE(shown(m.GameWinCongratulation.get()));
    until(1.3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "the ramp has ended";
    EXPECT_FALSE(shown(m.GameWinUI.get()));
    until(1.55);
    ASSERT_TRUE(shown(m.GameWinUI.get()));
    EXPECT_FALSE(shown(m.GameOverUI.get()));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the result screen stops time";
    EXPECT_EQ(text(m.GameWinUI->KillText), "4");
    // The score counts up in real time under the stopped game.
    stepSeconds(1);
    EXPECT_EQ(text(m.GameWinUI->ScoreText), std::to_string(score().Score));
}

TEST_F(LevelMatchTest, HeadshotsOnTheFirstLevelAndTheRowTakenWhenNoneWasChosen) {
    // Nothing chosen: the scene plays the first level.
    ASSERT_TRUE(eng::Scenes::loadNow("LevelPlaying"));
    ASSERT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 30));
    ASSERT_TRUE(game::LevelPlayingSceneController::Level);
    EXPECT_EQ(game::LevelPlayingSceneController::Level->Index, 0);
    EXPECT_EQ(text(match().LevelName), "Level 1");

    killOrdinaryEnemies(true);
    awaitBoss();
    boss()->lastHitHeadshot = true;
    boss()->die();
    EXPECT_EQ(score().Score, 8);
    EXPECT_EQ(score().HeadShot, 4);
    EXPECT_EQ(score().KilledStickman, 4);
    stepSeconds(1.6f);
    EXPECT_TRUE(shown(match().GameWinUI.get()));
    EXPECT_EQ(text(match().GameWinUI->HeadshotText), "100%");
}

TEST_F(LevelMatchTest, EnemyCapHoldsWhileTwoEnemyPhasesRun) {
    loadLevel(9);  // 11 enemies
    // No wait before a phase: one starts at every main-spawner death that allows it.
    director().mainAutomatic->TwoStickmanPeriodRange = {0, 0};
    ASSERT_TRUE(stepUntil([] { return living(enemy()); }, 30));
    ASSERT_TRUE(stepUntil([] { return living(player()); }, 30));
    // The enemies stand a while: the player must outlive them.
    shieldPlayer();
    int created = 0, most = 0;
    director().OnNewStickman.addListener([&](eng::Ref<game::StickmanUpdater>) { ++created; });
    ASSERT_TRUE(director().AutomaticStickmanCenter && director().AutomaticStickmanSide);
    EXPECT_TRUE(eng::findInScene("ArenaCanvas/TwoAutomaticStickman[Updated]"));

    // An enemy falls once a second one stands, or after longer than the second can take to come.
    int lonely = 0;
    for (int frame = 0; frame < 60 * 400 && !shown(match().BossSpawnAlert.get()); ++frame) {
        const int standing = livingEnemies();
        most = std::max(most, standing);
        lonely = standing == 1 ? lonely + 1 : 0;
        if (standing == 2 || lonely > 60 * 11) {
            enemy()->die();
            lonely = 0;
        }
        step();
    }
    ASSERT_TRUE(shown(match().BossSpawnAlert.get()))
        << "the boss never came; kills " << score().KilledStickman;
    EXPECT_EQ(most, 2) << "no two-enemy phase ran";
    EXPECT_EQ(director().NewStickmanCount, 11);
    EXPECT_EQ(created + 1, 11) << "the first enemy came before the listener";
    EXPECT_EQ(score().KilledStickman, 11);
    EXPECT_FALSE(director().isInGenerating());
    stepSeconds(4);
    EXPECT_EQ(director().NewStickmanCount, 11) << "a pending restart brought one more";
    EXPECT_EQ(livingEnemies(), 0);
}

TEST_F(LevelMatchTest, DeathsStepTheBotsAndRaiseSuperHealth) {
    struct Row {
        int deaths, shotMin, shotMax;
        float delay;
    };
    const Row rows[] = {{1, 3, 6, 4.5f},  {6, 3, 6, 4.5f},  {7, 2, 4, 4.5f},  {9, 2, 4, 4.5f},
                        {10, 1, 4, 3.5f}, {19, 1, 4, 3.5f}, {20, 1, 3, 3.5f}, {30, 1, 3, 3}};
    // A harder schedule left from another match is reset when the scene wakes.
    game::AutomaticStickmanController::perfectShotCountMin = 1;
    game::AutomaticStickmanController::shootDelay = 2;
    startLevel(30);
    auto& d = director();
    EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMin, 3);
    EXPECT_FLOAT_EQ(game::AutomaticStickmanController::shootDelay, 4.5f);
    for (const Row& r : rows) {
        while (d.difficulity() < r.deaths) d.AddDifficulity({});
        SCOPED_TRACE(r.deaths);
        EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMin, r.shotMin);
        EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMax, r.shotMax);
        EXPECT_FLOAT_EQ(game::AutomaticStickmanController::shootDelay, r.delay);
    }
    while (d.difficulity() < 49) d.AddDifficulity({});
    EXPECT_FLOAT_EQ(d.mainAutomatic->HealthScale, 1);
    d.AddDifficulity({});
    EXPECT_FLOAT_EQ(d.mainAutomatic->HealthScale, 1.5f);
    EXPECT_FLOAT_EQ(d.AutomaticStickmanCenter->HealthScale, 1);
    while (d.difficulity() < 60) d.AddDifficulity({});
    EXPECT_FLOAT_EQ(d.AutomaticStickmanCenter->HealthScale, 1.5f) << "60 raises the next spawner";
    EXPECT_FLOAT_EQ(d.AutomaticStickmanSide->HealthScale, 1);
}

TEST_F(LevelMatchTest, SpawnersAtHalfHealthGetNoSuperHealth) {
    startLevel(1);
    auto& d = director();
    EXPECT_FLOAT_EQ(d.mainAutomatic->HealthScale, 0.5f);
    while (d.difficulity() < 60) d.AddDifficulity({});
    for (auto* s : {d.mainAutomatic.get(), d.AutomaticStickmanCenter.get(), d.AutomaticStickmanSide.get()})
        EXPECT_FLOAT_EQ(s->HealthScale, 0.5f);
}

TEST_F(LevelMatchTest, BarriersRiseOnTheirDeathCountdown) {
    startLevel(60);
    auto& d = director();
    auto barriers = [] {
        return eng::countLive<game::BarrierVerticalController>() +
               eng::countLive<game::BarrierRotateController>();
    };
    int shownAt = -1;
    while (d.difficulity() < 40 && shownAt < 0) {
        d.AddDifficulity({});
        step();
        if (barriers() == 1) shownAt = d.difficulity();
    }
    ASSERT_GE(shownAt, 5) << "no barrier before the third death and a countdown of three or more";
    EXPECT_LE(shownAt, 31);
    int deaths = 0;
    while (barriers() == 1 && deaths < 20) {
        d.AddDifficulity({});
        ++deaths;
        step(120);  // its end animation plays out
    }
    EXPECT_GE(deaths, 6);
    EXPECT_LE(deaths, 7);
}

TEST_F(LevelMatchTest, ReviveThenASecondDeathLoses) {
    game::GamePref::addCoin(600);
    startLevel(3);
    auto& m = match();
    killPlayer();
    EXPECT_FALSE(m.playing);
    // A kill while the offer waits still counts.
    enemy()->die();
    EXPECT_EQ(score().KilledStickman, 1);
    stepSeconds(1.4f);
    EXPECT_FALSE(shown(m.saveMeMenu.get()));
    stepSeconds(0.2f);
    ASSERT_TRUE(shown(m.saveMeMenu.get()));

    eng::Ref<eng::GameObject> firstClone = m.PlayerGenerator->playingStickman;
    m.saveMeMenu->buyByCoin();
    EXPECT_TRUE(m.playing);
    EXPECT_EQ(game::GamePref::getCoin(), 100);
    ASSERT_TRUE(
        stepUntil([&] { return living(player()) && m.PlayerGenerator->playingStickman != firstClone; }, 10));
    step(2);
    EXPECT_FALSE(firstClone.alive());
    EXPECT_FALSE(player()->gameObject().descendants<game::ShieldController>(true).empty())
        << "no revive shield";

    killPlayer();
    stepSeconds(1.4f);
    EXPECT_FALSE(shown(m.GameOverUI.get()));
    EXPECT_FALSE(shown(m.saveMeMenu.get())) << "one revive a match";
    stepSeconds(0.2f);
    ASSERT_TRUE(shown(m.GameOverUI.get()));
    EXPECT_FALSE(shown(m.GameWinUI.get()));
    EXPECT_EQ(m.saveMeCount(), 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(text(m.GameOverUI->KillText), "1");
}

TEST_F(LevelMatchTest, DeclinedOfferLosesAtOnce) {
    startLevel(2);
    auto& m = match();
    killPlayer();
    stepSeconds(1.6f);
    ASSERT_TRUE(shown(m.saveMeMenu.get()));
    m.saveMeMenu->closeMenu();
    step(2);
    EXPECT_TRUE(shown(m.GameOverUI.get()));
    EXPECT_FALSE(m.playing);
    // The second answer of the same offer does nothing.
    m.saveMeMenu->buyByCoin();
    step();
    EXPECT_FALSE(m.playing);
}

TEST_F(LevelMatchTest, BossFallingWhileTheOfferWaitsWinsOnlyWithTheRevive) {
    for (bool revive : {true, false}) {
        SCOPED_TRACE(revive);
        game::GamePref::addCoin(600);
        startLevel(0);
        auto& m = match();
        killOrdinaryEnemies();
        awaitBoss();
        killPlayer();
        boss()->die();
        EXPECT_TRUE(m.bossDie());
        // The boss's fall slows game time, and with it the offer's delay.
        ASSERT_TRUE(stepUntil([&] { return shown(m.saveMeMenu.get()); }, 60 * 3));
        EXPECT_FALSE(shown(m.GameWinUI.get())) << "no win while the offer waits";
        if (revive)
            m.saveMeMenu->buyByCoin();
        else
            m.saveMeMenu->closeMenu();
        step(2);
        EXPECT_EQ(shown(m.GameWinUI.get()), revive);
        EXPECT_EQ(shown(m.GameOverUI.get()), !revive);
    }
}

TEST_F(LevelMatchTest, SceneWithoutTheTwoEnemyMarkersStillRunsItsLevel) {
    eng::log::Capture log;
    loadLevel(4);
    // The holder is gone (under another name) before the waves start.
    eng::GameObject* holder = eng::findInScene("ArenaCanvas/TwoAutomaticStickman");
    ASSERT_TRUE(holder);
    holder->setName("Elsewhere");
    ASSERT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 30));
    EXPECT_TRUE(log.hasError("TwoAutomaticStickman"));
    EXPECT_FALSE(director().AutomaticStickmanCenter);
    EXPECT_FALSE(director().AutomaticStickmanSide);
    EXPECT_FLOAT_EQ(director().mainAutomatic->HealthScale, 1) << "the row's settings still reach the spawner";

    killOrdinaryEnemies();
    EXPECT_EQ(director().NewStickmanCount, 3);
    awaitBoss();
    EXPECT_EQ(match().BossUpdater->stickmanName, "4-Spearman Nasus");
}

TEST_F(LevelMatchTest, ResultScreenEndsABossRampStillRunning) {
    startLevel(0);
    auto& m = match();
    // A ramp longer than the wait for the win screen.
    m.CongratulationTimeDuration = 5;
    killOrdinaryEnemies();
    awaitBoss();
    boss()->die();
    stepSeconds(1);
    EXPECT_GT(eng::Time::timeScale(), 0);
    EXPECT_LT(eng::Time::timeScale(), 1);
    ASSERT_TRUE(stepUntil([&] { return shown(m.GameWinUI.get()); }, 60));
    stepSeconds(6);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the ramp went on writing under the result screen";
}

TEST_F(LevelMatchTest, LeavingTheSceneDropsEveryPendingStep) {
    // The boss's delay, the revive offer's, and the lost screen's real-time wait, each cut short.
    for (int pending = 0; pending < 3; ++pending) {
        SCOPED_TRACE(pending);
        game::GamePref::addCoin(500);
        startLevel(0);
        if (pending == 0) killOrdinaryEnemies();
        if (pending >= 1) killPlayer();
        if (pending == 2) {
            ASSERT_TRUE(stepUntil([] { return shown(match().saveMeMenu.get()); }, 120));
            match().saveMeMenu->buyByCoin();
            ASSERT_TRUE(stepUntil([] { return living(player()); }, 30));
            step(2);
            killPlayer();
        }
        game::GameSceneManager::startMenu();
        step(2);
        EXPECT_FALSE(game::LevelPlayingSceneController::i);
        stepSeconds(2);
        EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    }
}

}  // namespace

}  // namespace level_test
