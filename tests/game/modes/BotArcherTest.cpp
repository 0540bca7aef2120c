// The bot archer through the real engine: its hit-and-miss schedule, real shots that hit or miss a
// standing target as planned, a dead target and a hit that spoils the aim.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::AutomaticStickmanController;
using game::StickmanArcherCharacter;

namespace {

// Pits a bot-driven enemy against a standing player in the stepped engine, and also asks the bot
// for its plan directly where no fighter is needed. A typical test sets the schedule, places the
// player, calls botAt for the enemy, then steps game time and compares what the listeners counted
// with the time that passed. The schedule lives in static members shared by all bots, so the
// fixture saves it before each test and puts it back afterwards. Timing matters throughout:
// listeners go on before the first order at 0.5 s, and the waits end between one release and the
// next.
class BotArcher : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        saved_ = {AutomaticStickmanController::perfectShotCountMin, AutomaticStickmanController::perfectShotCountMax};
        savedDelay_ = AutomaticStickmanController::shootDelay;
    }
    void TearDown() override {
        AutomaticStickmanController::perfectShotCountMin = saved_.first;
        AutomaticStickmanController::perfectShotCountMax = saved_.second;
        AutomaticStickmanController::shootDelay = savedDelay_;
        FighterTest::TearDown();
    }
    static void schedule(int min, int max, float delay = 4.5f) {
        AutomaticStickmanController::perfectShotCountMin = min;
        AutomaticStickmanController::perfectShotCountMax = max;
        AutomaticStickmanController::shootDelay = delay;
    }
    /// An enemy at x driven by a bot on the placeholder's child "Bot" (under `parent` when given).
    AutomaticStickmanController& botAt(float x, bool interruptWhenHit = false, GameObject* parent = nullptr) {
        // Either helper returns an inactive placeholder, so the name, the interrupt flag and the
        // bot are all in place before setActive(true) brings the enemy to life.
        game::StickmanUpdater& placeholder = parent ? placeholderUnder(*parent, x, false) : placeholderAt(x, false);
        placeholder.stickmanName = "Bowman";
        placeholder.InterruptWhenBeHit = interruptWhenHit;
        auto& bot = placeholder.gameObject().addChild("Bot").add<AutomaticStickmanController>();
        bot.stickmanUpdater = placeholder;
        placeholder.gameObject().setActive(true);
        // Callers use bot.archer as soon as this returns, so the activation and one frame have to
        // come first.
        step();
        return bot;
    }
    /// An inactive placeholder under `parent`, as the fixture's own.
    game::StickmanUpdater& placeholderUnder(GameObject& parent, float x, bool player) {
        GameObject& o = make(player ? "Player" : "Enemy", &parent, true);
        // Switched off before the component is added, which leaves the caller free to fill in its
        // fields before it starts.
        o.setActive(false);
        o.transform().setPosition(Vec2{x, kGround});
        auto& placeholder = o.add<game::StickmanUpdater>();
        placeholder.normalType = player;
        placeholder.watchRight = player;
        return placeholder;
    }
    /// Counts the hits a character takes.
    static void countHits(StickmanArcherCharacter& c, int& hits) {
        // The listener holds a reference to hits, so the counter must outlive the character's last
        // possible hit. Tests that loop destroy the fighters before their counters go out of
        // scope.
        c.archer()->gameObject().get<game::CharacterDamageReceiver>()->onBeHit.addListener(
            [&hits](float, Collision2D) { ++hits; });
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 3.4 s is 204 frames.
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }

    std::pair<int, int> saved_;
    float savedDelay_ = 0;
};

struct ScheduleCase {
    int min, max;
    int fewestBetweenHits, mostBetweenHits;
};

// Shot i after a hit has counter i; it hits once i reaches the drawn k, so hits come every
// min..max-1 shots (every shot when the bounds allow 1).
TEST_F(BotArcher, PlannedHitsComeEveryDrawnNumberOfShots) {
    const ScheduleCase cases[] = {
        {3, 6, 3, 5}, {2, 4, 2, 3}, {1, 4, 1, 3}, {1, 3, 1, 2}, {1, 2, 1, 1}, {1, 1, 1, 1},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bounds " << c.min << ".." << c.max);
        schedule(c.min, c.max);
        Random::seed(7);
        // planShot is called directly and no frame is stepped, so this bot needs neither a
        // placeholder nor a fighter.
        auto& bot = make("Bot").add<AutomaticStickmanController>();
        std::vector<int> hitsAt;
        for (int shot = 1; shot <= 400; ++shot)
            if (bot.planShot() > 0) hitsAt.push_back(shot);
        // At least two hits are needed for one gap; with fewer, the set below would be empty and
        // reading its first element invalid.
        ASSERT_GT(hitsAt.size(), 1u);
        EXPECT_GE(hitsAt.front(), c.fewestBetweenHits) << "the counter starts at 1";
        EXPECT_LE(hitsAt.front(), c.mostBetweenHits);
        std::set<int> gaps;
        for (std::size_t i = 1; i < hitsAt.size(); ++i) gaps.insert(hitsAt[i] - hitsAt[i - 1]);
        EXPECT_EQ(*gaps.begin(), c.fewestBetweenHits);
        EXPECT_EQ(*gaps.rbegin(), c.mostBetweenHits);
        // The set is ordered, so its ends are the smallest and largest gap, and its size shows
        // that none between them is missing: for 3..6 it must hold 5 - 3 + 1 = 3 values.
        EXPECT_EQ(static_cast<int>(gaps.size()), c.mostBetweenHits - c.fewestBetweenHits + 1) << "every gap occurs";
    }
}

TEST_F(BotArcher, AScheduleOverrideAimsEveryShotAtTheTarget) {
    Random::seed(3);
    auto& bot = make("Bot").add<AutomaticStickmanController>();
    // Set on this bot alone, in place of the static bounds. With the upper bound excluded, {2, 3}
    // can only draw 2, which fixes the expected share at one half.
    bot.AIinfo = game::AIInfo{{2, 3}, 5.5f};
    int middle = 0;
    for (int shot = 0; shot < 400; ++shot) {
        float aim = bot.planShot();
        ASSERT_TRUE(aim == 0 || aim == 1);
        middle += aim == 0;
    }
    // For 400 independent even draws the standard deviation of the share is 0.025, so 0.08 allows
    // a little over three of them.
    EXPECT_NEAR(middle / 400.0, 0.5, 0.08) << "one in m = 2 shots anywhere on the target";
}

// The planned hits follow from the counter: 1..1 hits with all 3 shots, 2..3 hits with shots 2 and
// 4 of 4, and 3..6 cannot hit before shot 3, so 2 shots plan none.
struct RealShotsCase {
    int min, max;
    int shots, plannedHits;
};

// Orders every 3 s, each aim ending within 2.8 s, real projectiles: a planned miss passes above or
// below the target; a planned hit aims at a point of its rectangle, which the thin figure mostly
// but not wholly covers.
TEST_F(BotArcher, RealShotsHitAndMissAsPlanned) {
    const RealShotsCase cases[] = {{1, 1, 3, 3}, {2, 3, 4, 2}, {3, 6, 2, 0}};
    for (const RealShotsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bounds " << c.min << ".." << c.max);
        schedule(c.min, c.max, 2.4f);
        StickmanArcherCharacter& player = place("Bowman", -300, true);
        // A target that died would end the shooting, so the player has to survive its hits.
        player.immortal = true;
        AutomaticStickmanController& bot = botAt(300);
        int shots = 0, hits = 0;
        bot.archer->archer()->OnArrowShoot.addListener([&shots] { ++shots; });
        countHits(player, hits);
        // First order, the further orders, the last aim, then 1.5 s of flight. For 4 shots that is
        // 0.5 + 9 + 2.8 + 1.5 = 13.8 s. A fifth order comes at 12.5 s, so the wait must not grow
        // enough for its arrow to leave too.
        seconds(0.5f + 3.0f * (c.shots - 1) + 2.8f + 1.5f);
        EXPECT_EQ(bot.rival(), &player);
        EXPECT_EQ(shots, c.shots);
        EXPECT_LE(hits, c.plannedHits) << "no planned miss lands";
        // At least half must land: 2 of 3 planned, 1 of 2, and none when none is planned.
        EXPECT_GE(2 * hits, c.plannedHits) << "most planned hits land";
        destroy(player.gameObject().parent());
        destroy(bot.gameObject().parent());
        // The step lets both placeholders go before the next case puts new fighters on the same
        // spots.
        step();
    }
}

// Facing right, 0.5 maps to -0.1 degrees and 1 to 49.9. Facing left takes 180 minus that, giving
// 180.1 and 130.1. The second bot has no fighter and gets the unmirrored angle.
TEST_F(BotArcher, AimsLevelAcrossTheArenaMirroredWhenFacingLeft) {
    AutomaticStickmanController& left = botAt(300);
    EXPECT_NEAR(left.normalizedToAngle(0.5f), 180.1f, 1e-4);
    EXPECT_FLOAT_EQ(left.normalizedToAngle(2), 180 - 49.9f) << "clamped to 1";
    AutomaticStickmanController& right = make("Bot").add<AutomaticStickmanController>();
    EXPECT_NEAR(right.normalizedToAngle(0.5f), -0.1f, 1e-4);
}

// A target that dies during the aim still takes that shot: at the corpse while it is there, by the
// drawn force alone once it is gone. No live rival remains, so no order follows.
TEST_F(BotArcher, ATargetThatDiesDuringTheAimIsShotAtItsCorpseOrByForce) {
    constexpr float kForce = 350;
    for (bool corpseGone : {false, true}) {
        SCOPED_TRACE(::testing::Message() << (corpseGone ? "corpse gone" : "corpse there"));
        schedule(1, 1, 2.4f);
        StickmanArcherCharacter& player = place("Bowman", -300, true);
        AutomaticStickmanController& bot = botAt(300);
        bot.minForce = kForce;
        bot.maxForce = 0;
        // A level shot arcs up (as the match scenes set it), so every point of the target can be reached.
        bot.minimumAngle = 10;
        bot.maximumAngle = 60;
        Ref<RectTransform> corpse = player.archer()->gameObject().rectTransform();
        struct Launch {
            Vec2 from, velocity;
            float gravityScale = 0;
            float corpseX = 0, corpseBottom = 0, corpseTop = 0;
        };
        std::vector<Launch> launches;
        bot.archer->archer()->OnArrowShoot.addListener([&] {
            for (game::ArrowController* a : findAll<game::ArrowController>()) {
                if (a->status() != game::ArrowController::ArrowStatus::simulating) continue;
                auto* body = a->gameObject().get<Rigidbody2D>();
                Launch l{a->transform().transformPoint(a->gameObject().rectTransform()->rect().center()),
                         body->velocity(), body->gravityScale()};
                if (RectTransform* c = corpse.get()) {
                    l.corpseX = c->position().x;
                    l.corpseBottom = c->transformPoint(c->rect().min()).y;
                    l.corpseTop = c->transformPoint(c->rect().max()).y;
                }
                launches.push_back(l);
            }
        });
        seconds(0.6f);  // ordered at 0.5 s; the aim begins a second later
        ASSERT_EQ(bot.rival(), &player);
        player.die();
        if (corpseGone) destroy(player.archer()->gameObject());
        seconds(6);
        ASSERT_EQ(launches.size(), 1u) << "one release, and no order without a live rival";
        EXPECT_EQ(bot.rival(), nullptr);
        const Launch& l = launches.front();
        if (corpseGone) {
            EXPECT_NEAR(l.velocity.length(), kForce, 0.01f) << "no aim point: the drawn force";
        } else {
            EXPECT_GT(std::abs(l.velocity.length() - kForce), 1) << "the speed solved for the aim point";
            // Where the flight crosses the corpse's x, it lies within the corpse's rectangle.
            float t = (l.corpseX - l.from.x) / l.velocity.x;
            float y = l.from.y + l.velocity.y * t + 0.5f * Physics2D::gravity().y * l.gravityScale * t * t;
            EXPECT_GT(t, 0);
            EXPECT_GE(y, l.corpseBottom - 1);
            EXPECT_LE(y, l.corpseTop + 1);
        }
        destroy(player.gameObject().parent());
        destroy(bot.gameObject().parent());
        for (game::ArrowController* a : findAll<game::ArrowController>()) destroy(a->gameObject());
        step();
    }
}

TEST_F(BotArcher, AFreezeHoldsTheCycleAndDeathEndsTheBot) {
    schedule(1, 1, 2.4f);
    StickmanArcherCharacter& player = place("Bowman", -300, true);
    player.immortal = true;
    // Held as a Ref because the bot is destroyed during the test and the last check asks whether
    // it is gone.
    Ref<AutomaticStickmanController> bot = botAt(300);
    StickmanArcherCharacter& enemy = *bot->archer;
    int shots = 0, botDeaths = 0;
    enemy.archer()->OnArrowShoot.addListener([&shots] { ++shots; });
    bot->onDie.addListener([&botDeaths] { ++botDeaths; });

    ASSERT_TRUE(stepUntil([&] { return bot->isAiming; }, 120));
    enemy.setFreeze(true);
    EXPECT_FALSE(bot->isAiming);
    seconds(6);
    EXPECT_EQ(shots, 0) << "no orders while frozen";
    enemy.setFreeze(false);
    // Enough for one order and its release, with 0.1 s to spare. The next order would come 3.5 s
    // after the thaw, so exactly one shot is due.
    seconds(0.5f + 2.8f + 0.1f);
    EXPECT_EQ(shots, 1) << "ordering again 0.5 s after the thaw";

    enemy.die();
    // onDie is raised inside die(), before any frame is stepped; the bot object itself is gone
    // only after the next step.
    EXPECT_EQ(botDeaths, 1);
    step();
    EXPECT_FALSE(bot) << "the bot leaves with its fighter";
}

// The endless scene's bots wait for its match; elsewhere they always shoot.
TEST_F(BotArcher, InTheEndlessSceneBotsShootOnlyDuringAMatch) {
    constexpr const char* kScene = "PlayingSceneBots";
    // Registered once per process, so a repeated run finds the scene already there.
    if (!Scenes::exists(kScene)) Scenes::add(kScene, 990, [](Scene& s) { s.create("Arena", true).add<Canvas>(); });
    ASSERT_TRUE(Scenes::loadNow(kScene));
    GameObject& arena = *findInScene("Arena");
    schedule(1, 1, 2.4f);
    game::StickmanUpdater& player = placeholderUnder(arena, -300, true);
    player.stickmanName = "Bowman";
    player.gameObject().setActive(true);
    // The placeholder makes its fighter on activation, so stickman can be used here without a
    // step.
    player.stickman->immortal = true;
    AutomaticStickmanController& bot = botAt(300, false, &arena);
    int shots = 0;
    bot.archer->archer()->OnArrowShoot.addListener([&shots] { ++shots; });
    for (bool playing : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "playing " << playing);
        // The scene holds just an arena and no match controller, so the test sets the static flag
        // itself. The windows run on from each other: the order at 0.5 s falls in the first, the
        // one at 3.5 s comes 0.1 s into the second and is released by 6.3 s, before it ends at 6.8
        // s.
        game::PlayingSceneController::playing = playing;
        shots = 0;
        seconds(3.4f);  // one order each (every 3 s from 0.5 s), released within 2.8 s of it
        EXPECT_EQ(shots, playing ? 1 : 0);
    }
    // The flag is static and outlives the scene, so it is switched off for later tests.
    game::PlayingSceneController::playing = false;
}

struct InterruptCase {
    bool interruptWhenHit;
    bool aimingAfterHit;
    int shotsByRelease;
};

TEST_F(BotArcher, AHitWhileAimingSpoilsTheShotOnlyWhenThePlaceholderSaysSo) {
    for (const InterruptCase& c : {InterruptCase{true, false, 0}, InterruptCase{false, true, 1}}) {
        SCOPED_TRACE(::testing::Message() << "InterruptWhenBeHit " << c.interruptWhenHit);
        StickmanArcherCharacter& player = place("Bowman", -300, true);
        player.immortal = true;
        AutomaticStickmanController& bot = botAt(300, c.interruptWhenHit);
        StickmanArcherCharacter& enemy = *bot.archer;
        int shots = 0, hits = 0;
        enemy.archer()->OnArrowShoot.addListener([&shots] { ++shots; });
        countHits(enemy, hits);
        ASSERT_TRUE(stepUntil([&] { return bot.isAiming; }, 120));
        shootAt(player, centreOf(enemy, "BackBone_BBB"));  // a hit it survives
        ASSERT_TRUE(stepUntil([&] { return hits > 0; }, 60));
        EXPECT_EQ(bot.isAiming, c.aimingAfterHit);
        // Long enough for the first aim's release, yet short enough that a spoilt shot, ordered
        // again at 0.5 s, is still being aimed 1.3 s later. In the other case the arrow has left
        // and the next order has not come, so isAiming is false.
        seconds(1.8f);  // past the spoilt shot's release
        EXPECT_EQ(shots, c.shotsByRelease);
        EXPECT_EQ(bot.isAiming, c.interruptWhenHit) << "a spoilt shot is ordered again 0.5 s after the hit";
        destroy(player.gameObject().parent());
        destroy(bot.gameObject().parent());
        step();
    }
}

}  // namespace
