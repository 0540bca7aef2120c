// The endless match from its first shot to the game-over menu: scoring, the revive paid by coins,
// the second death, what the store keeps, and the enemies' schedule as kills mount.
#include "tests/game/modes/EndlessMatchTest.hpp"

#include "content/look/Look.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"
#include "game/modes/endless/AutoplayArcher.hpp"
#include "game/combat/arena/BarrierRotateController.hpp"
#include "game/combat/arena/BarrierVerticalController.hpp"

namespace endless_test {

namespace {

// Plays matches in the real scene frame by frame, then checks the score, the store, the menus and
// the spawners. A kill is made in one of three ways: by shooting, by calling die() on the enemy,
// or by calling addScore({}), which raises the kill count without an enemy falling. The stored
// values a match starts from are written before the scene loads, while settings on its spawners
// can be changed only after loading. The enemies' schedule is held in static fields, so it
// outlives a scene and has to be checked again after a reload.
constexpr const char* kScoreBar = "HudCanvas/ScoreBar/Value";
constexpr const char* kMenuParam = "PopupCanvas/SafePanel/GameOverMenu/Window/Blocks/Param/";

TEST_F(EndlessMatchTest, MatchFromKillsThroughCoinReviveToGameOver) {
    game::GamePref::updateScore(2);
    game::GamePref::addCoin(600);
    auto& m = startMatch();
    EXPECT_EQ(m.bestscore, 2);
    EXPECT_TRUE(game::PlayingSceneController::playing);

    // A finger on the bow until the first enemy falls to real arrows.
    for (int shot = 0; shot < 12 && m.atomscore == 0; ++shot) {
        shootByDrag();
        step(40);
    }
    // The loop stops at the first kill, so the count is exactly 1 here. It stays 0 if all 12 shots
    // miss.
    ASSERT_EQ(m.atomscore, 1) << "the player's arrows never killed the enemy";
    // A body hit scores 1 and a headshot 2, and a real arrow may land either way, so the later
    // checks build on this value instead of a fixed number.
    const int afterFirst = m.score;
    EXPECT_TRUE(afterFirst == 1 || afterFirst == 2);
    // The next enemy takes a while to appear, and killEnemy demands a living one on entry.
    ASSERT_TRUE(stepUntil([] { return living(enemy()); }, 200));

    // A headshot adds one to atomscore, which counts kills, but two to score.
    killEnemy(true);
    EXPECT_EQ(m.atomscore, 2);
    EXPECT_EQ(m.score, afterFirst + 2);
    EXPECT_EQ(text(kScoreBar), std::to_string(m.score));

    // First death: the offer comes 1.5 s later, and a kill meanwhile does not score.
    eng::Ref<eng::GameObject> firstClone = m.playingStickman;
    killPlayer();
    EXPECT_FALSE(game::PlayingSceneController::playing);
    m.addScore({});
    EXPECT_EQ(m.atomscore, 2);
    // This runs 85 frames (1.4 * 60 + 1), which with the one inside killPlayer makes 86, just
    // short of the 90 frames in 1.5 s. The next 0.2 s adds 13 and passes it at 99.
    stepSeconds(1.4f);
    EXPECT_FALSE(m.saveMeMenu->gameObject().activeSelf());
    stepSeconds(0.2f);
    ASSERT_TRUE(m.saveMeMenu->gameObject().activeSelf());

    // Two taps on the coin button pay once.
    m.saveMeMenu->buyByCoin();
    m.saveMeMenu->buyByCoin();
    EXPECT_EQ(game::GamePref::getCoin(), 100);
    EXPECT_TRUE(game::PlayingSceneController::playing);
    // The player's fighter must be alive and also belong to a new clone; comparing with the saved
    // reference tells the revived player from the one that died.
    ASSERT_TRUE(stepUntil([&] { return living(player()) && m.playingStickman != firstClone; }, 10));
    step(2);
    EXPECT_FALSE(firstClone.alive()) << "the first player's clone stays";
    EXPECT_FALSE(player()->gameObject().descendants<game::ShieldController>(true).empty()) << "no revive shield";
    stepSeconds(1);
    EXPECT_FALSE(m.saveMeMenu->gameObject().activeSelf());

    // Second death: straight to the game-over menu 1.5 s later, no second offer.
    const int score = m.score;
    killPlayer();
    stepSeconds(1.4f);
    EXPECT_FALSE(m.gameOverMenu->gameObject().activeSelf());
    EXPECT_FALSE(m.saveMeMenu->gameObject().activeSelf());
    stepSeconds(0.2f);
    ASSERT_TRUE(m.gameOverMenu->gameObject().activeSelf());
    EXPECT_EQ(m.saveMeCount(), 1);

    // The match scores at least 1 + 2 = 3, which beats the stored 2, so the best becomes this
    // score. With a score of 3, the coins below come to 100 + 200 + 6 = 306.
    EXPECT_EQ(game::GamePref::getScore(), score);
    // 100 left after the revive, the day's first-play bonus, and twice the score.
    EXPECT_EQ(game::GamePref::getCoin(), 100 + 200 + 2 * score);
    EXPECT_EQ(text((std::string(kMenuParam) + "Score/Value").c_str()), std::to_string(score));
    EXPECT_EQ(text((std::string(kMenuParam) + "Best/Value").c_str()), std::to_string(score));
    // The card shows the match's own coins, 6 for a score of 3; the 200 bonus goes into the
    // balance but not into this number.
    EXPECT_EQ(text((std::string(kMenuParam) + "Coin").c_str()), std::to_string(2 * score));
    EXPECT_TRUE(eng::findInScene("PopupCanvas/SafePanel/GameOverMenu/Firework")->activeSelf());
    EXPECT_FALSE(game::PlayingSceneController::playing);
}

TEST_F(EndlessMatchTest, StartScreenPlayLeadsToAMatchWithTheActiveWeapon) {
    struct Case {
        int stored;  ///< the stored active weapon index
        int weapon;  ///< the weapon the player gets
    };
    // An index naming no weapon gives the first weapon rather than no player.
    for (Case c : {Case{2, 2}, Case{9, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.stored);
        // The raw key is written directly, so that indices outside the weapon list reach the
        // match. This has to happen before Play is pressed, since the player is built from it.
        game::StoreWrite::setInt(game::WeaponPref::weaponActiveKey, c.stored);
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
        eng::findInScene("SinglePlayer/Play")->get<eng::Button>()->onClick.raise();
        // The button leads to a scene change, so the wait covers both the load and the spawning of
        // the two fighters.
        ASSERT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 120));
        EXPECT_EQ(eng::Scenes::activeSceneName(), "PlayingScene");
        EXPECT_EQ(match().playingStickman->getInChildren<game::StickmanUpdater>()->stickmanName,
                  game::WeaponPref::weapons()[c.weapon].resourceName);
        EXPECT_TRUE(game::PlayingSceneController::playing);
    }
}

TEST_F(EndlessMatchTest, LowerScoreKeepsTheBestAndShowsNoFirework) {
    game::GamePref::updateScore(50);
    auto& m = startMatch();
    // A body kill gives a score of 1, well below the stored 50.
    killEnemy(false);
    m.gameOver(0);
    EXPECT_EQ(game::GamePref::getScore(), 50);
    EXPECT_EQ(text((std::string(kMenuParam) + "Best/Value").c_str()), "50");
    EXPECT_FALSE(m.gameOverMenu->gameObject().child("Firework")->activeSelf());
    // A second end does nothing: the menu is filled once.
    std::int64_t coins = game::GamePref::getCoin();
    m.gameOver(0);
    EXPECT_EQ(game::GamePref::getCoin(), coins);
}

TEST_F(EndlessMatchTest, EnemiesScheduleStepsAtExactKillCounts) {
    struct Row {
        // The shot counts and delay expected once the match has reached this many kills.
        int kills, shotMin, shotMax;
        float delay;
    };
    // Rows are paired around the steps, such as 6 and 7 or 19 and 20, so a step that comes one
    // kill early or late fails. They must stay in ascending order, because the kill count only
    // climbs within the one match.
    const Row rows[] = {{1, 3, 6, 4.5f},  {6, 3, 6, 4.5f},  {7, 2, 4, 4.5f}, {9, 2, 4, 4.5f},
                        {10, 1, 4, 3.5f}, {19, 1, 4, 3.5f}, {20, 1, 3, 3.5f}, {30, 1, 3, 3}};
    auto& m = startMatch();
    EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMin, 3);
    for (const Row& r : rows) {
        while (m.atomscore < r.kills) m.addScore({});
        SCOPED_TRACE(r.kills);
        EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMin, r.shotMin);
        EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMax, r.shotMax);
        EXPECT_FLOAT_EQ(game::AutomaticStickmanController::shootDelay, r.delay);
    }
    // The next match starts on the easy schedule again.
    eng::Scenes::loadNow("PlayingScene");
    // One frame lets the new match put its starting values into the static fields, which still
    // held those of 30 kills.
    step();
    EXPECT_EQ(game::AutomaticStickmanController::perfectShotCountMin, 3);
    EXPECT_FLOAT_EQ(game::AutomaticStickmanController::shootDelay, 4.5f);
}

TEST_F(EndlessMatchTest, KillsReachTheSpawnerAndSuperHealthAtFifty) {
    auto& m = startMatch();
    while (m.atomscore < 49) m.addScore({});
    // The spawner's difficulty follows the kill count, while the health scale stays at 1 until the
    // 50th kill.
    EXPECT_EQ(m.mainAutomatic->Difficulity, 49);
    EXPECT_FLOAT_EQ(m.mainAutomatic->HealthScale, 1);
    m.addScore({});
    EXPECT_FLOAT_EQ(m.mainAutomatic->HealthScale, 1.5f);
    // At 60 the one spawner has had its raise: nothing more, nothing fails.
    while (m.atomscore < 60) m.addScore({});
    EXPECT_FLOAT_EQ(m.mainAutomatic->HealthScale, 1.5f);
}

TEST_F(EndlessMatchTest, BarriersComeBetweenKillFiveAndThirtyOneAndStaySixOrSevenKills) {
    auto& m = startMatch();
    auto barriers = [] {
        return eng::countLive<game::BarrierVerticalController>() + eng::countLive<game::BarrierRotateController>();
    };
    EXPECT_EQ(barriers(), 0);
    // Stays at -1 if no barrier comes within 40 kills, which the lower bound below then rejects.
    int shownAt = -1;
    while (m.atomscore < 40 && shownAt < 0) {
        m.addScore({});
        step();
        // Barriers are counted after each single kill and frame, so this is the very kill that
        // brought one in.
        if (barriers() == 1) shownAt = m.atomscore;
    }
    ASSERT_GE(shownAt, 5);
    EXPECT_LE(shownAt, 31);
    int kills = 0;
    // The cap of 20 ends the loop if the barrier never leaves, and the upper bound of 7 then
    // fails.
    while (barriers() == 1 && kills < 20) {
        m.addScore({});
        // Counted before the wait, so the kill that sends the barrier off is included.
        ++kills;
        step(120);  // its end animation plays out
    }
    EXPECT_GE(kills, 6);
    EXPECT_LE(kills, 7);
    EXPECT_EQ(barriers(), 0);
}

TEST_F(EndlessMatchTest, HealthBarsShowEachSidesColour) {
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    // A zero range makes the two-enemy phase due at once. The spawner exists only after the load,
    // and the value must be in place before the match runs on.
    match().mainAutomatic->TwoStickmanPeriodRange = {0, 0};
    ASSERT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 30));
    auto fill = [](game::StickmanArcherCharacter* c) {
        eng::GameObject* top = c && c->health ? c->health->gameObject().child("Top") : nullptr;
        eng::Image* image = top ? top->get<eng::Image>() : nullptr;
        // A missing part of the bar gives a fully transparent colour, so the comparison fails
        // instead of the test crashing.
        return image ? image->color() : eng::Color{0, 0, 0, 0};
    };
    EXPECT_EQ(fill(player()), content::look::healthPlayer);
    EXPECT_EQ(fill(enemy()), content::look::healthEnemy);
    // The second phase's enemies come from copies of the first spawner and wear the same colour.
    auto copied = [] {
        game::AutomaticSpawnController* center = match().AutomaticStickmanCenter.get();
        game::StickmanUpdater* p = center ? center->currentStickmanUpdater.get() : nullptr;
        return p ? p->stickman.get() : nullptr;
    };
    // killEnemy won't do here: it waits for the main spawner's next enemy, and that spawner pauses
    // for the two-enemy phase.
    enemy()->die();
    ASSERT_TRUE(stepUntil([&] { return living(copied()); }, 11 * 60));
    EXPECT_EQ(fill(copied()), content::look::healthEnemy);
}

TEST_F(EndlessMatchTest, TwoEnemyPhaseAndBackToOne) {
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    // No wait before the first phase.
    match().mainAutomatic->TwoStickmanPeriodRange = {0, 0};
    ASSERT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 30));
    auto& m = match();
    ASSERT_TRUE(m.AutomaticStickmanCenter && m.AutomaticStickmanSide);
    EXPECT_TRUE(eng::findInScene("ArenaCanvas/TwoAutomaticStickman[Updated]"));

    auto livingEnemies = [] {
        int n = 0;
        // Counts over all spawners, the main one included; its own enemy has just died, so a count
        // of 2 means both copies have one standing.
        for (auto* s : eng::findAll<game::AutomaticSpawnController>())
            if (s->currentStickmanUpdater && living(s->currentStickmanUpdater->stickman.get())) ++n;
        return n;
    };
    enemy()->die();
    step();
    EXPECT_FALSE(m.mainAutomatic->Spawning);
    ASSERT_TRUE(stepUntil([&] { return livingEnemies() == 2; }, 11 * 60)) << "no second enemy";
    EXPECT_TRUE(m.AutomaticStickmanCenter->Spawning && m.AutomaticStickmanSide->Spawning);
    // Taken before the two deaths, so that the check below measures just what they add.
    const int kills = m.atomscore;
    for (auto* s : {m.AutomaticStickmanCenter.get(), m.AutomaticStickmanSide.get()}) {
        s->currentStickmanUpdater->stickman->die();
        step();
    }
    EXPECT_EQ(m.atomscore, kills + 2) << "the copies' kills score";
    EXPECT_FALSE(m.AutomaticStickmanCenter->Spawning || m.AutomaticStickmanSide->Spawning);
    // With the frame after the last death, 110 frames have passed (about 1.8 s) and the main
    // spawner still rests. After 25 more, at 135 (2.25 s), it must be running again.
    stepSeconds(1.8f);
    EXPECT_FALSE(m.mainAutomatic->Spawning);
    stepSeconds(0.4f);
    EXPECT_TRUE(m.mainAutomatic->Spawning);
}

TEST_F(EndlessMatchTest, AutoplayScoresWithRealShots) {
    eng::GameObject& o = make("Autoplay");
    auto& bot = o.add<game::AutoplayArcher>();
    std::vector<std::string> lines;
    bot.report = [&lines](const std::string& line) { lines.push_back(line); };
    // Has to come before startMatch, whose scene load would otherwise remove the bot.
    eng::keepAcrossLoads(o);
    auto& m = startMatch();
    ASSERT_TRUE(stepUntil([&] { return m.atomscore >= 1; }, 1800)) << "autoplay scored " << m.atomscore;
    // At the game over it reports the match and starts the next one.
    m.gameOver(0);
    step(2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kills " + std::to_string(m.atomscore)), std::string::npos) << lines[0];
    // The controller is looked up afresh each time, because m belongs to the match being replaced.
    // Zero kills tells the new match from the old one, which had at least one.
    ASSERT_TRUE(stepUntil([] { return game::PlayingSceneController::i && game::PlayingSceneController::i->atomscore == 0 &&
                                      game::PlayingSceneController::playing; },
                          200));
}

TEST_F(EndlessMatchTest, AutoplayLobsOverAWallThatBlocksItsShots) {
    eng::GameObject& o = make("Autoplay");
    o.add<game::AutoplayArcher>().report = [](const std::string&) {};
    eng::keepAcrossLoads(o);
    auto& m = startMatch();
    // A risen wall between the fighters that no kill sends off: every straight shot sticks in it.
    eng::GameObject& source = m.BarrierVertical->gameObject();
    eng::Ref<eng::GameObject> wall = eng::instantiate(source, source.parent());
    wall->setActive(true);
    // Allows 7200 frames, two minutes of play, for the bot to find a lob that clears the wall.
    ASSERT_TRUE(stepUntil([&] { return m.atomscore >= 1; }, 60 * 120)) << "the autoplay never got past the wall";
    // The wall must still be standing, or the kill would not prove that the shot went over it.
    EXPECT_TRUE(wall.usable());
}

}  // namespace

}  // namespace endless_test
