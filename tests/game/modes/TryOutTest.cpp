// The one-life try-out through the real "WeaponTrial" scene: the steeper ramp at its exact kill
// counts, the two spawners of kill 20 that keep the enemies coming, the end at the first death,
// the best score, bad switch indexes, the character worn, the back button and the flight demo.
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/modes/tryout/TenisTrialAnimationController.hpp"
#include "game/modes/tryout/TrialAutoplay.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace {

using game::AutomaticSpawnController;
using game::AutomaticStickmanController;
using game::TrialSceneController;

constexpr const char* kEnd = "PopupCanvas/SafePanel/TrialGameOver";

// The indexes of the weapon and character to try are static, so they outlive a scene load: a test
// sets them first and then calls startTryOut(). The helpers look their objects up afresh on each
// call, which lets a polled condition follow the match through deaths and reloads.
class TryOutTest : public endless_test::EndlessMatchTest {
protected:
    void SetUp() override {
        EndlessMatchTest::SetUp();
        // A test may leave these statics changed, so both ends of the fixture put them back to the
        // first weapon and the first character; otherwise one test's choice would dress the next
        // one's player.
        TrialSceneController::weaponID = 0;
        TrialSceneController::armorID = 0;
    }
    void TearDown() override {
        TrialSceneController::weaponID = 0;
        TrialSceneController::armorID = 0;
        game::StartSceneController::showShopArmor = false;
        EndlessMatchTest::TearDown();
    }

    /// Loads the try-out and runs until the player and an enemy stand.
    TrialSceneController& startTryOut() {
        EXPECT_TRUE(eng::Scenes::loadNow("WeaponTrial"));
        // EXPECT is used here because gtest's fatal ASSERT macros only compile in functions that
        // return void.
        EXPECT_TRUE(stepUntil([] { return living(trialPlayer()) && !livingEnemies().empty(); }, 30));
        return *TrialSceneController::instance;
    }
    static game::StickmanArcherCharacter* trialPlayer() {
        // Null while no try-out exists or it has no player yet.
        TrialSceneController* t = TrialSceneController::instance.get();
        return t ? t->player.get() : nullptr;
    }
    /// The living enemies of every spawner.
    static std::vector<game::StickmanArcherCharacter*> livingEnemies() {
        std::vector<game::StickmanArcherCharacter*> out;
        // A spawner waiting to send its next enemy adds nothing, so the size of the result tells
        // how many spawners have a fighter standing at this moment.
        for (AutomaticSpawnController* s : eng::findAll<AutomaticSpawnController>()) {
            game::StickmanUpdater* p = s->currentStickmanUpdater.get();
            if (p && living(p->stickman.get())) out.push_back(p->stickman.get());
        }
        return out;
    }
    // Walking is read from a MovableObject sitting on the same object as the first StickmanUpdater
    // under the root. A null root or one without an updater counts as not walking.
    static bool walks(eng::GameObject* root) {
        auto* p = root ? root->getInChildren<game::StickmanUpdater>(true) : nullptr;
        return p && p->gameObject().get<game::MovableObject>();
    }
};

TEST_F(TryOutTest, TheRampStepsAtItsExactKillCounts) {
    struct Row {
        int kills, shotMin, shotMax;
        float delay;
        bool panel, walking, twoSpawners;
    };
    // The rows come in pairs around each step: the last count before it and the count that makes
    // it. Three kills still give 3 to 6 shots and the fourth gives 2 to 4; the panel is absent at
    // 6 and there at 7; walking starts between 11 and 12, the second spawner between 19 and 20.
    const Row rows[] = {
        {1, 3, 6, 4.5f, false, false, false}, {3, 3, 6, 4.5f, false, false, false},
        {4, 2, 4, 4.5f, false, false, false}, {6, 2, 4, 4.5f, false, false, false},
        {7, 2, 4, 4.5f, true, false, false},  {9, 2, 4, 4.5f, true, false, false},
        {10, 1, 3, 3.5f, true, false, false}, {11, 1, 3, 3.5f, true, false, false},
        {12, 1, 3, 3.5f, true, true, false},  {14, 1, 3, 3.5f, true, true, false},
        {15, 1, 2, 3.5f, true, true, false},  {19, 1, 2, 3.5f, true, true, false},
        {20, 1, 1, 3.5f, true, true, true},   {29, 1, 1, 3.5f, true, true, true},
        {30, 1, 1, 3, true, true, true},
    };
    auto& t = startTryOut();
    EXPECT_TRUE(TrialSceneController::playing);
    // All rows run in one match and the kills only count up, so the rows must stay in rising
    // order.
    for (const Row& r : rows) {
        while (t.atomscore < r.kills) t.addScore({});
        step();
        SCOPED_TRACE(r.kills);
        EXPECT_EQ(AutomaticStickmanController::perfectShotCountMin, r.shotMin);
        EXPECT_EQ(AutomaticStickmanController::perfectShotCountMax, r.shotMax);
        EXPECT_FLOAT_EQ(AutomaticStickmanController::shootDelay, r.delay);
        EXPECT_EQ(t.barrierPanel->activeSelf(), r.panel);
        EXPECT_EQ(walks(t.playingStickman.get()), r.walking);
        EXPECT_EQ(walks(t.playerTemplate.get()), r.walking) << "the template walks with the player";
        EXPECT_EQ(t.usedTwoStickman(), r.twoSpawners);
    }
    EXPECT_TRUE(eng::findInScene("ArenaCanvas/TwoAutomaticStickman[Updated]"));
    // Super health at 50 for one spawner, at 60 for the next.
    auto raised = [] {
        int n = 0;
        // The comparison adds 1 for each spawner whose health is scaled up, so the sum is a count
        // of raised spawners.
        for (AutomaticSpawnController* s : eng::findAll<AutomaticSpawnController>()) n += s->HealthScale > 1;
        return n;
    };
    while (t.atomscore < 49) t.addScore({});
    // The loop above halts one kill short, which pins the first raise to kill 50 itself: none at
    // 49, one at 50.
    EXPECT_EQ(raised(), 0);
    t.addScore({});
    EXPECT_EQ(raised(), 1);
    while (t.atomscore < 60) t.addScore({});
    EXPECT_EQ(raised(), 2);
    // A kill passed with an empty argument is worth one point, so 60 kills make 60 points. Only a
    // headshot would drive the two counters apart.
    EXPECT_EQ(t.score, 60);
}

TEST_F(TryOutTest, TheBarrierPanelTurnsFromSixtySecondsAndStopsAtOneTwentyEveryTwoMinutes) {
    auto& t = startTryOut();
    while (t.atomscore < 7) t.addScore({});
    step();
    eng::Animator& panel = *t.barrierPanel->get<eng::Animator>();
    struct Mark {
        float at;  // game seconds since the start
        bool turning;
    };
    // The marks lie half a second either side of each switch. The panel turns in the second half
    // of every 120 s: 60.5 and 119.5 fall in it, 120.5 begins a new round at 0.5, and 180.5 is
    // 60.5 into that round.
    for (Mark m : {Mark{59.5f, false}, Mark{60.5f, true}, Mark{119.5f, true}, Mark{120.5f, false},
                   Mark{179.5f, false}, Mark{180.5f, true}, Mark{240.5f, false}}) {
        SCOPED_TRACE(m.at);
        // The step is the distance to the mark on the game clock, as startTryOut() and the step
        // above have already used some time. It also keeps rounding from adding up over the marks.
        if (eng::Time::time() < m.at) stepSeconds(m.at - static_cast<float>(eng::Time::time()));
        EXPECT_EQ(panel.getBool("Rotate"), m.turning);
    }
}

TEST_F(TryOutTest, EnemiesKeepComingFromTwoSpawnersAfterKillTwenty) {
    auto& t = startTryOut();
    while (t.atomscore < 19) t.addScore({});
    // References are kept rather than plain pointers because alive() is asked after the
    // destruction. The component and its object are followed apart: the component must be gone one
    // step after the kill, the object is only checked at the end of the test.
    eng::Ref<AutomaticSpawnController> old = eng::findFirst<AutomaticSpawnController>();
    eng::Ref<eng::GameObject> oldObject = old->gameObject();
    // The twentieth kill is a real death: the spawner is replaced from inside its own death event.
    livingEnemies().front()->die();
    step();
    EXPECT_EQ(t.atomscore, 20);
    EXPECT_FALSE(old.alive());
    std::vector<AutomaticSpawnController*> copies = eng::findAll<AutomaticSpawnController>();
    ASSERT_EQ(copies.size(), 2u);
    for (AutomaticSpawnController* c : copies) {
        EXPECT_TRUE(c->Spawning) << "a copy left off: no enemy would ever come";
        EXPECT_EQ(c->gameObject().parent()->name(), "TwoAutomaticStickman[Updated]");
    }
    ASSERT_TRUE(stepUntil([] { return livingEnemies().size() == 2; }, 10));
    // The copies' enemies score, and each copy sends the next one 2 s after a death.
    game::StickmanArcherCharacter* first = livingEnemies().front();
    // The score handler takes the headshot from the dying fighter, so the flag has to be set
    // before die(). Kill 21 then adds two points: 20 + 2 = 22, while atomscore counts it as one.
    first->lastHitHeadshot = true;
    first->die();
    step();
    EXPECT_EQ(t.atomscore, 21);
    EXPECT_EQ(t.score, 22);
    EXPECT_EQ(livingEnemies().size(), 1u);
    // 130 frames are a little over the two seconds a spawner waits, at 60 frames a second.
    ASSERT_TRUE(stepUntil([] { return livingEnemies().size() == 2; }, 130));
    stepSeconds(10);
    EXPECT_FALSE(oldObject.alive()) << "the old spawner's object stays";
}

TEST_F(TryOutTest, OneDeathEndsItWithTheResultAfterOneAndAHalfSeconds) {
    auto& t = startTryOut();
    t.addScore({});
    trialPlayer()->die();
    step();
    EXPECT_FALSE(TrialSceneController::playing);
    EXPECT_FALSE(t.playerAlive);
    // No revive, and a kill now does not count.
    t.addScore({});
    EXPECT_EQ(t.atomscore, 1);
    // Play stops with the death itself, but the menu waits: still hidden at about 1.4 s and shown
    // at about 1.6 s, which brackets the delay of one and a half seconds.
    stepSeconds(1.4f);
    EXPECT_FALSE(t.characterGameOverMenu->gameObject().activeSelf());
    stepSeconds(0.2f);
    ASSERT_TRUE(t.characterGameOverMenu->gameObject().activeSelf());
    EXPECT_EQ(text((std::string(kEnd) + "/Window/Score/Value").c_str()), "1");
    EXPECT_EQ(text((std::string(kEnd) + "/Window/Best/Value").c_str()), "1");
    EXPECT_FALSE(living(trialPlayer()));
}

TEST_F(TryOutTest, TheScoreBecomesTheEndlessBestOnlyWhenHigher) {
    struct Case {
        int stored, kills, best;
    };
    for (Case c : {Case{50, 10, 50}, Case{5, 10, 10}, Case{10, 10, 10}}) {
        SCOPED_TRACE(c.stored);
        // Each case gets an empty store, so none starts from the best score another one left.
        eng::setStore(eng::PreferenceStore::inMemory());
        game::GamePref::updateScore(c.stored);
        auto& t = startTryOut();
        EXPECT_EQ(t.bestscore, c.stored);
        while (t.atomscore < c.kills) t.addScore({});
        trialPlayer()->die();
        step();
        // Read one step after the death, long before the result menu opens: the best score is
        // written when the player dies, not when the result is shown.
        EXPECT_EQ(game::GamePref::getScore(), c.best);
    }
}

TEST_F(TryOutTest, TheTriedCharacterIsWornAndBadIndexesReadAsTheFirst) {
    struct Case {
        const char* what;
        int weapon, armor;
        std::string fighter;
        // A bad index falls back by itself and leaves the other choice alone: weapon 99 gives the
        // Bowman but keeps character 6, and character -3 gives row 0.
        int worn;  // the catalogue row whose health the player has
        const char* log;
    };
    const Case cases[] = {
        {"a spear and the viking", 1, 6, "Spearman", 6, nullptr},
        {"a weapon index past the end", 99, 6, "Bowman", 6, "weapon index 99"},
        {"a negative character index", 0, -3, "Bowman", 0, "character index -3"},
    };
    // Another character is selected: the try-out dresses over it.
    game::ShopArmorList::setCurrentArmor(2);
    // The selected row 2 is none of the expected rows 6, 6 and 0, so the selection is never the
    // right answer by chance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrialSceneController::weaponID = c.weapon;
        TrialSceneController::armorID = c.armor;
        // The capture opens before the scene loads, because the indexes are read and reported
        // during startTryOut(). It lasts for one case, so an error logged for one is not held
        // against the next.
        eng::log::Capture log;
        startTryOut();
        if (c.log) {
            EXPECT_TRUE(log.hasError(c.log));
        } else {
            EXPECT_FALSE(log.hasError());
        }
        EXPECT_EQ(trialPlayer()->archer()->StickmanTemplate, c.fighter);
        // The expected health comes from the catalogue's own template and not from a written
        // number, so the test holds when the catalogue is rebalanced.
        auto* skin = game::ShopArmorList::armors()[static_cast<std::size_t>(c.worn)].getTemplate();
        ASSERT_TRUE(skin);
        EXPECT_FLOAT_EQ(trialPlayer()->health->maximumHealth,
                        skin->getInChildren<game::HealthController>(true)->maximumHealth);
    }
}

TEST_F(TryOutTest, BackReopensTheCharacterShopOnlyAfterTryingAnotherThanTheFirst) {
    for (int armor : {0, 3}) {
        SCOPED_TRACE(armor);
        game::StartSceneController::showShopArmor = false;
        TrialSceneController::armorID = armor;
        auto& t = startTryOut();
        t.backButton();
        // Checked before the next step, ahead of the start scene being the active one.
        EXPECT_EQ(game::StartSceneController::showShopArmor, armor > 0);
        step();
        EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
    }
}

TEST_F(TryOutTest, TheBackKeyPausesThenFromTheResultLeadsHome) {
    auto& t = startTryOut();
    play(eng::InputScript{}.back(1));
    step(3);
    eng::GameObject* pause = eng::findInScene("PopupCanvas/SafePanel/PauseMenu");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->activeSelf());
    // The pause has to end first: the second press must meet the result and not the pause menu.
    eng::findFirst<game::PauseMenuController>()->Continue();
    t.gameOver(0);
    play(eng::InputScript{}.back(1));
    ASSERT_TRUE(stepUntil([] { return eng::Scenes::activeSceneName() == "StartScene"; }, 10));
}

TEST_F(TryOutTest, TheFlightDemoSendsAVolleyEveryPeriodThatStopsAtTheEndPoint) {
    startTryOut();
    auto& demo = *eng::findFirst<game::TenisTrialAnimationController>();
    // Collected anew at each call, since volleys come and go. Children that are inactive or have
    // another name are left out.
    auto balls = [&demo] {
        std::vector<eng::GameObject*> out;
        for (const auto& child : demo.gameObject().children())
            if (child->name() == "Tenis" && child->activeSelf()) out.push_back(child.get());
        return out;
    };
    EXPECT_TRUE(balls().empty());
    stepSeconds(1);
    ASSERT_EQ(balls().size(), demo.ShotAngles.size());
    stepSeconds(1.5f);
    const float end = demo.EndPoint->position().x;
    int parked = 0;
    for (eng::GameObject* ball : balls()) {
        const bool past = ball->transform().position().x > end;
        parked += past;
        // Both checks work in either direction: a ball past the end point must be static and
        // hidden, and one still short of it must be moving and visible.
        EXPECT_EQ(ball->get<eng::Rigidbody2D>()->bodyType() == eng::BodyType::Static, past);
        EXPECT_EQ(ball->get<eng::Image>()->enabled(), !past);
    }
    // Without a parked ball the loop above would have tested only the flying half of the rule.
    EXPECT_GE(parked, 1);
    // The first volley goes at the end of its period, as the next one leaves.
    stepSeconds(0.6f);
    // About 3.1 s in, the count is again one volley and not two, so the old balls have left as the
    // new ones came.
    EXPECT_EQ(balls().size(), demo.ShotAngles.size());
}

TEST_F(TryOutTest, AutoplayPlaysTheTryOutAndReportsEachOne) {
    eng::GameObject& o = make("Autoplay");
    auto& bot = o.add<game::TrialAutoplay>();
    std::vector<std::string> lines;
    bot.report = [&lines](const std::string& line) { lines.push_back(line); };
    // The bot is made before the scene is loaded and must also see the try-out that follows, so it
    // has to survive both loads.
    eng::keepAcrossLoads(o);
    auto& t = startTryOut();
    ASSERT_TRUE(stepUntil([&t] { return t.atomscore >= 1; }, 60 * 60)) << "autoplay scored " << t.atomscore;
    trialPlayer()->die();
    ASSERT_TRUE(stepUntil([&lines] { return !lines.empty(); }, 120));
    EXPECT_NE(lines[0].find("kills " + std::to_string(t.atomscore)), std::string::npos) << lines[0];
    // The finished try-out cannot satisfy this: it has at least one kill and its player is dead.
    // The instance is looked up anew because the earlier reference belongs to the scene being
    // replaced.
    ASSERT_TRUE(stepUntil(
        [] {
            auto* next = TrialSceneController::instance.get();
            return next && next->atomscore == 0 && TrialSceneController::playing &&
                   living(next->player.get());
        },
        200));
}

}  // namespace
