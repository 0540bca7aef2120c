// Two players on one device through the real "TwoPlayer" scene: the weapon rotation, a death and
// the fighter re-created with its shield and spawn guard, both bows drawn at once by two fingers
// (and by the mouse on either half), the score handlers, the timed steps and the result screen.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Layers.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/Services.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/modes/twoplayer/TwoPlayerAutomaticRespawn.hpp"
#include "game/modes/twoplayer/TwoPlayerAutoplay.hpp"
#include "game/modes/twoplayer/TwoPlayerController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace {

using game::TwoPlayerAutomaticRespawn;
using game::TwoPlayerController;

// The values matter: they index the shot counters and are passed to current(), and 1 - side gives
// the other player.
constexpr int kLeft = 0, kRight = 1;
constexpr const char* kMenu = "Canvas2/Content/GameOverMenu";

// A side leads to its fighter in steps: the respawner's current clone, the StickmanUpdater under
// it, and the stickman that one holds. A death replaces the whole clone, so the helpers walk this
// path on every call, and a pointer taken before a death does not lead to the new fighter.
class TwoPlayerTest : public endless_test::EndlessMatchTest {
protected:
    /// Loads the match and runs until both fighters stand.
    TwoPlayerController& startTwoPlayer() {
        EXPECT_TRUE(eng::Scenes::loadNow("TwoPlayer"));
        // Until the drag areas have started too: only then do they relay a death.
        EXPECT_TRUE(stepUntil(
            [this] {
                for (int side : {kLeft, kRight})
                    if (!living(fighter(side)) || !drag(side) || !drag(side)->archerCharacter) return false;
                return true;
            },
            30));
        return *eng::findFirst<TwoPlayerController>();
    }
    // Needs the loaded scene, as the result of the search is dereferenced directly.
    static TwoPlayerAutomaticRespawn& respawn() { return *eng::findFirst<TwoPlayerAutomaticRespawn>(); }
    static game::StickmanUpdater* placeholder(int side) {
        eng::GameObject* clone = respawn().current(side);
        return clone ? clone->getInChildren<game::StickmanUpdater>() : nullptr;
    }
    // Null both while the side has no clone and while its updater has not made the fighter yet,
    // which is why the start and the re-creations are waited for by polling.
    static game::StickmanArcherCharacter* fighter(int side) {
        game::StickmanUpdater* p = placeholder(side);
        return p ? p->stickman.get() : nullptr;
    }
    static game::DragConsoleController* drag(int side) {
        eng::GameObject* clone = respawn().current(side);
        return clone ? clone->getInChildren<game::DragConsoleController>() : nullptr;
    }
    /// Every analytics text sent so far.
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        // Only the local recorder keeps its calls. With another analytics service in place the
        // cast gives null and the list stays empty.
        auto* recorder = dynamic_cast<eng::services::LocalAnalytics*>(&eng::services::analytics());
        if (recorder)
            for (const auto& e : recorder->calls().of("event")) out.push_back(e["text"].get<std::string>());
        return out;
    }
};

TEST_F(TwoPlayerTest, EachDeathBringsTheNextOwnedWeaponFromTheActiveOne) {
    struct Case {
        const char* what;
        std::vector<int> owned;  // besides the first weapon, always owned
        int active;
        std::vector<std::string> rotation;
        std::vector<std::string> fighters;  // the first three of one player
    };
    // The rotation does not follow the weapon indexes: weapon 4, StickmanBigArrow, stands before
    // weapon 1, Spearman. It always holds the first weapon, and play enters it at the active one.
    // In the second case that is the last place, so the fighters are Spearman, then round the end
    // to Bowman, then StickmanBigArrow.
    const Case cases[] = {
        {"only the first weapon", {}, 0, {"Bowman"}, {"Bowman", "Bowman", "Bowman"}},
        {"0, 1 and 4 owned, 1 active",
         {1, 4},
         1,
         {"Bowman", "StickmanBigArrow", "Spearman"},
         {"Spearman", "Bowman", "StickmanBigArrow"}},
        {"the active one comes first in the order",
         {4},
         0,
         {"Bowman", "StickmanBigArrow"},
         {"Bowman", "StickmanBigArrow", "Bowman"}},
        {"an active weapon not owned starts from the first",
         {2},
         5,
         {"Bowman", "Snowboy"},
         {"Bowman", "Snowboy", "Bowman"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty store drops the weapons the previous case owned. Ownership and the active
        // weapon are then written before the match starts, since the match takes its rotation from
        // them.
        eng::setStore(eng::PreferenceStore::inMemory());
        // Owning a weapon is a stored 1 under the key prefix followed by its resource name. Index
        // 0 is never listed, as the first weapon is owned without an entry.
        for (int index : c.owned)
            game::StoreWrite::setInt(
                std::string(game::WeaponPref::weaponTakeOwnKey) +
                    game::WeaponPref::weapons()[static_cast<std::size_t>(index)].resourceName,
                1);
        game::StoreWrite::setInt(game::WeaponPref::weaponActiveKey, c.active);
        startTwoPlayer();
        EXPECT_EQ(respawn().stickmanResourcesName(), c.rotation);
        for (int side : {kLeft, kRight}) EXPECT_EQ(placeholder(side)->stickmanName, c.fighters[0]);
        // Starts at 1 because the fighter at 0 came with the match and was checked above; each
        // turn kills once and expects the next name.
        for (std::size_t n = 1; n < c.fighters.size(); ++n) {
            // The clone is remembered so that the wait can tell the new one from it. A living
            // fighter is asked for as well, because the clone is there before its fighter has to
            // be.
            eng::Ref<eng::GameObject> dead = respawn().current(kLeft);
            fighter(kLeft)->die();
            ASSERT_TRUE(stepUntil(
                [&] { return respawn().current(kLeft) != dead.get() && living(fighter(kLeft)); }, 200))
                << "re-creation " << n << (dead.alive() ? " (dead alive)" : "") << " living "
                << living(fighter(kLeft));
            EXPECT_EQ(placeholder(kLeft)->stickmanName, c.fighters[n]) << "re-creation " << n;
        }
        // The other player's rotation did not move.
        EXPECT_EQ(placeholder(kRight)->stickmanName, c.fighters[0]);
    }
}

TEST_F(TwoPlayerTest, ADeathScoresForTheOtherAndTheFighterComesBackShieldedAndGuarded) {
    auto& m = startTwoPlayer();
    const int sideA = eng::Layers::number("StickmanA");
    // The first fighters come without a shield, their parts out of every collision for half a second.
    EXPECT_TRUE(fighter(kLeft)->gameObject().descendants<game::ShieldController>(true).empty());
    eng::Ref<eng::GameObject> dead = respawn().current(kLeft);
    game::StickmanArcherController* archer = fighter(kLeft)->archer();
    // Lets the first fighter's own guard run out, so that its archer is back on the side's normal
    // layer before the death is tried.
    stepSeconds(0.5f);
    EXPECT_EQ(archer->gameObject().layer(), sideA);

    // The body is followed apart from the clone, as the end of one does not prove the end of the
    // other.
    eng::Ref<eng::GameObject> corpse = archer->gameObject();
    fighter(kLeft)->die();
    step();
    EXPECT_EQ(m.atomScoreB(), 1);
    EXPECT_EQ(m.scoreB(), 1);
    EXPECT_EQ(text("HudCanvas/ScoreB/Value"), "1");
    EXPECT_EQ(m.atomScoreA(), 0);

    // Time from the death, give or take a frame: 1.9 s, no new clone yet; 2.0 s, the new fighter
    // with shield and guard; 2.5 s, guard over and the dead clone still there; 3.0 s, clone and
    // body gone; 5.1 s, past the shield's end at 2 + 3 = 5 s.
    stepSeconds(1.9f);
    EXPECT_EQ(respawn().current(kLeft), dead.get()) << "re-created before 2 s";
    stepSeconds(0.1f);
    ASSERT_NE(respawn().current(kLeft), dead.get());
    ASSERT_TRUE(living(fighter(kLeft)));
    game::StickmanArcherCharacter& back = *fighter(kLeft);
    std::vector<game::ShieldController*> shields =
        back.gameObject().descendants<game::ShieldController>(true);
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_FLOAT_EQ(shields[0]->duration, 3);
    // The guard covers the archer's object and the health object alike, so both layers are
    // checked.
    EXPECT_EQ(back.archer()->gameObject().layer(), TwoPlayerAutomaticRespawn::kGuardLayer);
    EXPECT_EQ(back.health->gameObject().layer(), TwoPlayerAutomaticRespawn::kGuardLayer);

    // The dead clone and its body go 3 s after the death; the guard ends after 0.5 s, the shield
    // after 3 s.
    stepSeconds(0.5f);
    EXPECT_EQ(back.archer()->gameObject().layer(), sideA);
    EXPECT_TRUE(dead.alive() && corpse.alive());
    stepSeconds(0.5f);
    EXPECT_FALSE(dead.alive());
    EXPECT_FALSE(corpse.alive()) << "the body stays after its clone";
    stepSeconds(2.1f);
    EXPECT_TRUE(back.gameObject().descendants<game::ShieldController>(true).empty());
}

TEST_F(TwoPlayerTest, TwoFingersDrawBothBowsAtOnceAndTheMouseServesEitherHalf) {
    startTwoPlayer();
    int shots[2] = {0, 0};
    // The side is captured by value because the loop variable ends with each turn. The counters
    // hang on these two archers only; a fighter re-created after a death would shoot uncounted.
    for (int side : {kLeft, kRight})
        fighter(side)->archer()->OnArrowShoot.addListener([&shots, side] { ++shots[side]; });
    // Each pulls away from the other fighter, up and back: a shot at the other side.
    const eng::Vec2 fromA{400, 300}, fromB{880, 300};
    eng::InputScript s;
    // The pull is subtracted from the start point, so the left finger goes from (400, 300) to
    // (180, 190) and the right one from (880, 300) to (1100, 190). Both drags start on the same
    // frame, which makes them overlap.
    s.drag(1, 0, fromA, fromA - eng::Vec2{220, 110}, 6).drag(1, 1, fromB, fromB - eng::Vec2{-220, 110}, 6);
    play(std::move(s));
    step(4);
    // Checked after four steps, while both fingers are still down. Each drag area must hold its
    // own finger; the shots come only after the release and are counted further on.
    EXPECT_TRUE(drag(kLeft)->inDrag && drag(kRight)->inDrag);
    EXPECT_EQ(drag(kLeft)->fingerID, 0);
    EXPECT_EQ(drag(kRight)->fingerID, 1);
    step(60);
    EXPECT_EQ(shots[kLeft], 1);
    EXPECT_EQ(shots[kRight], 1);

    struct Case {
        const char* what;
        eng::Vec2 from, pull;
        int shooter;
    };
    const Case mouse[] = {{"the mouse on the left half", {300, 400}, {220, 80}, kLeft},
                          {"the mouse on the right half", {1000, 400}, {-220, 80}, kRight}};
    for (const Case& c : mouse) {
        SCOPED_TRACE(c.what);
        // The counters still hold the shots of the earlier drags, so each case compares with the
        // counts at its start: one more for the shooter, no change for the other side.
        const int before[2] = {shots[0], shots[1]};
        // Finger -1 is the mouse here, where the touches above used 0 and 1.
        play(eng::InputScript{}.drag(1, -1, c.from, c.from - c.pull, 6));
        step(90);
        EXPECT_EQ(shots[c.shooter], before[c.shooter] + 1);
        EXPECT_EQ(shots[1 - c.shooter], before[1 - c.shooter]);
    }
}

TEST_F(TwoPlayerTest, KillsScoreOneHeadshotsTwoAndNothingAfterTheEnd) {
    auto& m = startTwoPlayer();
    // The flag on the fighter passed in decides the points, not its side: the left fighter counts
    // as a headshot for A and for B alike. A gets 1 + 2 = 3 points from two kills, B gets 2 from
    // one, and maxScore() is the larger, 3.
    eng::Ref<game::StickmanArcherCharacter> plain = fighter(kRight), head = fighter(kLeft);
    head->lastHitHeadshot = true;
    m.addScoreA(plain);
    EXPECT_EQ(m.scoreA(), 1);
    m.addScoreA(head);
    EXPECT_EQ(m.scoreA(), 3);
    EXPECT_EQ(m.atomScoreA(), 2);
    m.addScoreB(head);
    EXPECT_EQ(m.scoreB(), 2);
    EXPECT_EQ(m.maxScore(), 3);
    EXPECT_EQ(text("HudCanvas/ScoreA/Value"), "3");
    EXPECT_EQ(text("HudCanvas/ScoreB/Value"), "2");

    m.gameOver();
    m.addScoreA(head);
    m.addScoreB(plain);
    EXPECT_EQ(m.scoreA(), 3);
    EXPECT_EQ(m.scoreB(), 2);
    EXPECT_EQ(text("HudCanvas/ScoreA/Value"), "3");
}

TEST_F(TwoPlayerTest, TheResultShowsBothScoresAndTheWinnersTitle) {
    struct Case {
        const char* what;
        int a, b;
        const char* title;
        const char* first;  // the block on top
    };
    // A draw has its own title but keeps the right player's block on top, the same order as a win
    // for the right.
    const Case cases[] = {{"left ahead", 3, 1, "TPGameOverLeftWinTitle", "LeftPlayer"},
                          {"right ahead", 0, 2, "TPGameOverRightWinTitle", "RightPlayer"},
                          {"a draw", 2, 2, "TPGameOverDrawMatchTitle", "RightPlayer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& m = startTwoPlayer();
        // An empty argument scores a plain kill of one point, so the number of calls is the score.
        for (int i = 0; i < c.a; ++i) m.addScoreA({});
        for (int i = 0; i < c.b; ++i) m.addScoreB({});
        // The menu does not exist before the end, so a null here is part of the rule and not just
        // a starting value.
        EXPECT_EQ(m.gameOverMenu(), nullptr);
        m.gameOver();
        step();
        ASSERT_NE(m.gameOverMenu(), nullptr);
        EXPECT_TRUE(m.gameOverMenu()->activeInHierarchy());
        EXPECT_EQ(m.gameOverMenu(), eng::findInScene(kMenu));
        EXPECT_EQ(text((std::string(kMenu) + "/Param/LeftPlayer/value").c_str()), std::to_string(c.a));
        EXPECT_EQ(text((std::string(kMenu) + "/Param/RightPlayer/value").c_str()), std::to_string(c.b));
        EXPECT_EQ(text((std::string(kMenu) + "/Title").c_str()), game::GameLanguage::getText(c.title));
        EXPECT_EQ(m.gameOverMenu()->find("Param")->childAt(0)->name(), c.first);
        EXPECT_FALSE(game::PlayingSceneController::playing);
        const std::string finish = "Finish Twoplayer " + std::to_string(c.a) + "_" + std::to_string(c.b);
        // A second end trigger (the clock after the END button) changes nothing.
        m.gameOver();
        const std::vector<std::string> sent = events();
        // The recorder is read over all that was sent, so the check relies on each case having a
        // different score in its text: 3_1, 0_2 and 2_2.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), finish), 1);
    }
}

TEST_F(TwoPlayerTest, BarrierAtSixtyWalkingAtNinetyTurningAtOneTwentyAndTheClockEndsIt) {
    auto& m = startTwoPlayer();
    EXPECT_TRUE(game::PlayingSceneController::playing);
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().front(), "Start TwoPlayer");
    eng::GameObject& panel = *m.barrierPanel;
    // Looks at the placeholder's own object, which is where the walking component is added.
    auto walks = [](game::StickmanUpdater* p) { return p && p->gameObject().get<game::MovableObject>(); };

    stepSeconds(59.9f);
    EXPECT_FALSE(panel.activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(walks(placeholder(kLeft)));
    stepSeconds(30);
    for (int side : {kLeft, kRight}) {
        ASSERT_TRUE(walks(placeholder(side)));
        // Fighters already standing when walking begins get a speed from 100 to 139, while one
        // made later takes the fixed 120 checked below.
        float speed = placeholder(side)->gameObject().get<game::MovableObject>()->speed;
        EXPECT_GE(speed, 100);
        EXPECT_LE(speed, 139);
    }
    // The templates walk too, so a fighter made after 90 s walks at 120.
    eng::Ref<eng::GameObject> dead = respawn().current(kRight);
    fighter(kRight)->die();
    ASSERT_TRUE(
        stepUntil([&] { return respawn().current(kRight) != dead.get() && living(fighter(kRight)); }, 200));
    ASSERT_TRUE(walks(placeholder(kRight)));
    EXPECT_FLOAT_EQ(placeholder(kRight)->gameObject().get<game::MovableObject>()->speed, 120);

    EXPECT_FALSE(panel.get<eng::Animator>()->getBool("Rotate"));
    // The re-creation above took about two seconds, so the clock stands near 92 s before this step
    // and just past 120 s after it. A shorter wait there would leave the panel unturned here.
    stepSeconds(28);
    EXPECT_TRUE(panel.get<eng::Animator>()->getBool("Rotate"));

    EXPECT_EQ(m.gameOverMenu(), nullptr);
    // About one minute of the match is left, and 60 * 61 frames allow 61 s. Nothing calls
    // gameOver() here, so the end can only come from the clock.
    ASSERT_TRUE(stepUntil([&m] { return m.gameOverMenu() != nullptr; }, 60 * 61));
    EXPECT_NEAR(eng::Time::time(), 180, 0.2);
    EXPECT_EQ(text("HudCanvas/Clock/Time"), "00:00");
    // Nothing of the match is stored.
    EXPECT_FALSE(eng::store().hasKey(game::GamePref::scoreKey));
    // The kill made on the way earns no coins either.
    EXPECT_EQ(game::GamePref::getCoin(), 0);
}

TEST_F(TwoPlayerTest, TheBackKeyLeadsHomeFromTheMatchAndFromTheResult) {
    // One press is enough in both states; the match does not stop at a pause menu as the try-out
    // does. Every turn loads its own match because the one before ended on the start scene.
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "on the result" : "during the match");
        auto& m = startTwoPlayer();
        if (ended) m.gameOver();
        play(eng::InputScript{}.back(1));
        ASSERT_TRUE(stepUntil([] { return eng::Scenes::activeSceneName() == "StartScene"; }, 10));
    }
}

TEST_F(TwoPlayerTest, AutoplayPlaysBothSidesAndReportsEachMatch) {
    eng::GameObject& o = make("Autoplay");
    auto& bot = o.add<game::TwoPlayerAutoplay>();
    std::vector<std::string> lines;
    bot.report = [&lines](const std::string& line) { lines.push_back(line); };
    // Without this the bot would go with the old scene when the match is loaded, and there would
    // be nobody to play or to report.
    eng::keepAcrossLoads(o);
    auto& m = startTwoPlayer();
    // Both sides must score, which shows that the bot plays both. The limit of 60 * 120 frames is
    // two minutes, inside the three the match lasts, so the clock does not end it first.
    ASSERT_TRUE(stepUntil([&m] { return m.atomScoreA() >= 1 && m.atomScoreB() >= 1; }, 60 * 120))
        << "left " << m.atomScoreA() << ", right " << m.atomScoreB();
    m.gameOver();
    step(2);
    ASSERT_EQ(lines.size(), 1u);
    // The line gives the points and then the kills: three points from two kills would read "left 3
    // (2 kills".
    EXPECT_NE(lines[0].find("left " + std::to_string(m.scoreA()) + " (" + std::to_string(m.atomScoreA()) +
                            " kills"),
              std::string::npos)
        << lines[0];
    // A fresh match follows.
    ASSERT_TRUE(stepUntil(
        [] {
            // The finished match cannot pass for the new one, since its menu exists. The
            // controller is searched for on each poll because the reference m belongs to the old
            // scene.
            auto* next = eng::findFirst<TwoPlayerController>();
            return next && !next->gameOverMenu() && next->scoreA() == 0 &&
                   game::PlayingSceneController::playing;
        },
        200));
}

}  // namespace
