// The enemy spawner through the real engine: kinds by kill count, free spots, the respawn two game
// seconds after a death, walking enemies, tougher enemies and the tutorial's still enemies.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/EnemySpawnerSetup.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::AutomaticSpawnController;
using game::StickmanUpdater;

namespace {

// Drives enemy spawners in a test arena and checks which enemies they make, where, when and how
// strong. Spawn(true) switches a spawner on and makes one enemy at once, spawnStickarcher adds
// another without waiting, and currentStickmanUpdater refers to the newest. A death while switched
// on starts the wait for a successor. The enemies are cloned as children of their spawner, so the
// helpers find them there and compare their world rectangles. Kill count, walking and tutorial
// settings are read when an enemy is made, so tests set them before spawning.
class EnemySpawner : public combat_test::FighterTest {
protected:
    /// A spawner whose area is 600 x 200 around (300, -150): enemies stand on the ground.
    AutomaticSpawnController& spawner(eng::Vec2 centre = {300, -150}, eng::Vec2 size = {600, 200}) {
        AutomaticSpawnController& s = content::addEnemySpawner(arena(), "mainAutomatic", centre, size);
        step();
        return s;
    }
    /// The world rectangle of an enemy clone: min corner and max corner.
    static std::pair<Vec2, Vec2> bounds(const StickmanUpdater& p) {
        // Corners 0 and 2 are opposite, lower left and upper right, so they serve as minimum and
        // maximum as long as the clone is not rotated.
        auto corners = p.gameObject().rectTransform()->worldCorners();
        return {corners[0], corners[2]};
    }
    static bool overlap(const StickmanUpdater& a, const StickmanUpdater& b) {
        auto [a0, a1] = bounds(a);
        auto [b0, b1] = bounds(b);
        // Strict comparisons, so rectangles that merely share an edge do not overlap here. The
        // spawner's own isOverlap is stricter and counts a shared edge.
        return a1.x > b0.x && b1.x > a0.x && a1.y > b0.y && b1.y > a0.y;
    }
    static std::vector<StickmanUpdater*> enemies(const AutomaticSpawnController& s) {
        std::vector<StickmanUpdater*> out;
        // The filters leave out the spawner's other children, such as the template and the walk
        // path. A dead enemy's placeholder still counts while it is active.
        for (const auto& child : s.gameObject().children())
            if (auto* p = child->get<StickmanUpdater>(); p && child->activeSelf()) out.push_back(p);
        return out;
    }
    // Rounds to whole frames: 1.9 s is 114 and 0.2 s is 12, which together pass the two-second
    // mark of 120 by six.
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
};

// Weights are relative, not percentages. The early row sums to 26, so a Bowman comes in 20 of 26
// draws, about 77 %, and each other kind in about 11.5 %.
struct KindCase {
    int kills;
    std::map<std::string, float> weights;  ///< the kinds drawn and their weights; no other kind occurs
};

TEST_F(EnemySpawner, TheKindFollowsTheKillCountsRowWeights) {
    const std::map<std::string, float> early{{"Bowman", 20}, {"Spearman", 3}, {"StickmanKnife", 3}};
    const std::map<std::string, float> middle{{"Bowman", 20},          {"Spearman", 5},          {"Snowboy", 0.5f},
                                              {"StickmanKnife", 5},    {"StickmanBigArrow", 1},  {"StickmanMagicCard", 1},
                                              {"StickmanGrenade", 1}};
    const std::map<std::string, float> late{{"Bowman", 20},         {"Spearman", 20},         {"Snowboy", 4},
                                            {"StickmanKnife", 20},  {"StickmanBigArrow", 8},  {"StickmanMagicCard", 8},
                                            {"StickmanGrenade", 4}};
    // The pairs 2 and 3, and 20 and 21, sit on either side of a change of row; a million kills
    // still use the last row. A negative count fits no row and falls back to the Bowman.
    const KindCase cases[] = {{0, early},     {2, early},     {3, middle},   {20, middle},
                              {21, late},     {1000000, late}, {-1, {{"Bowman", 1}}}};
    // Drawing a kind needs no template or area, so a bare spawner will do.
    auto& s = make("Spawner", nullptr, true).add<AutomaticSpawnController>();
    Random::seed(11);
    // With 6000 draws the standard deviation of a share is at most about 0.0065, so the tolerance
    // of 0.02 is three of them.
    constexpr int kDraws = 6000;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kills << " kills");
        std::map<std::string, int> drawn;
        for (int i = 0; i < kDraws; ++i) ++drawn[s.GetStickman(c.kills)];
        float total = 0;
        for (const auto& [kind, w] : c.weights) total += w;
        for (const auto& [kind, n] : drawn) {
            // Must stop the test here, since at() below throws for a kind that is not in the row.
            ASSERT_TRUE(c.weights.count(kind)) << kind << " is not drawn at this kill count";
            EXPECT_NEAR(n / double(kDraws), c.weights.at(kind) / total, 0.02) << kind;
        }
        // The tolerance alone would let a rare kind go missing: Snowboy's middle share is 0.5 of
        // 33.5, about 1.5 %, which is less than 0.02. It should still turn up some 90 times.
        EXPECT_EQ(drawn.size(), c.weights.size()) << "every kind of the row occurs";
    }
}

TEST_F(EnemySpawner, NewEnemiesTakeFreeSpotsInsideTheArea) {
    // Another spawner's living enemy stands in the left part of the area.
    AutomaticSpawnController& other = spawner({120, -150}, {100, 200});
    other.Spawn(true);
    AutomaticSpawnController& s = spawner();
    s.Spawn(true);
    for (int i = 0; i < 2; ++i) s.spawnStickarcher();
    step();
    std::vector<StickmanUpdater*> placed = enemies(s);
    ASSERT_EQ(placed.size(), 3u);
    // Added after the count so that it joins the pairwise check: the new enemies must avoid
    // another spawner's enemy as well as each other.
    placed.push_back(other.currentStickmanUpdater.get());
    auto area = s.gameObject().rectTransform()->worldCorners();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        auto [lo, hi] = bounds(*placed[i]);
        EXPECT_GE(lo.x, area[0].x - 0.01f);
        EXPECT_LE(hi.x, area[2].x + 0.01f);
        for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(*placed[i], *placed[j])) << i << " " << j;
    }
}

struct OverlapCase {
    Vec2 otherMin;  ///< the other rectangle's lower-left corner; it is 100 x 200
    bool overlaps;
};

// A spot is where the new enemy's centre lands: its 100 x 200 rectangle spans the spot +-50, +-100.
TEST_F(EnemySpawner, ASpotOverlapsWhatTheEnemyPlacedThereWouldCover) {
    AutomaticSpawnController& s = spawner();
    RectTransform& tmpl = *s.automaticStickarcher->gameObject().rectTransform();
    // Each edge is tried on both sides of contact, and touching counts as overlap. The spot
    // reaches up to y = 100, so another rectangle starting at 100 overlaps and one at 150 does
    // not. On the right the limit is x = 50. On the left a start at -150 ends at -50 and touches,
    // while -151 misses by one.
    const OverlapCase cases[] = {
        {{-50, 150}, false}, {{-50, 100}, true}, {{-50, -300}, true}, {{-50, -301}, false},
        {{50, 0}, true},     {{51, 0}, false},   {{-150, -100}, true}, {{-151, -100}, false},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "other at " << c.otherMin.x << ", " << c.otherMin.y);
        GameObject& other = make("Other", &arena(), true);
        // With the pivot at the lower-left corner, setPosition puts that corner at otherMin; a
        // centred pivot would shift each case by half the size.
        other.rectTransform()->setPivot({0, 0});
        other.rectTransform()->setSizeDelta({100, 200});
        other.transform().setPosition(c.otherMin);
        EXPECT_EQ(AutomaticSpawnController::isOverlap({0, 0}, tmpl, *other.rectTransform()), c.overlaps);
        destroy(other);
    }
}

TEST_F(EnemySpawner, WhenEverySpotIsTakenTheEleventhDrawIsUsed) {
    AutomaticSpawnController& blocker = spawner({300, -150}, {800, 400});
    AutomaticSpawnController& s = spawner();
    blocker.Spawn(true);
    // The blocker's enemy fills the whole area.
    blocker.currentStickmanUpdater->gameObject().rectTransform()->setSizeDelta({2000, 2000});
    RectTransform& area = *s.gameObject().rectTransform();
    RectTransform& tmpl = *s.automaticStickarcher->gameObject().rectTransform();
    // The same seed is played twice: first by hand to learn the eleventh and twelfth spots, then
    // by Spawn. The replay matches only while Spawn takes its spots from Random before it draws
    // anything else.
    Random::seed(5);
    Vec2 eleventh;
    for (int i = 0; i < 11; ++i) eleventh = AutomaticSpawnController::getRandomPosition(area, tmpl);
    Vec2 twelfth = AutomaticSpawnController::getRandomPosition(area, tmpl);
    Random::seed(5);
    s.Spawn(true);
    auto [lo, hi] = bounds(*s.currentStickmanUpdater);
    Vec2 centre = (lo + hi) / 2;
    EXPECT_NEAR(centre.x, eleventh.x, 0.01f);
    EXPECT_NEAR(centre.y, eleventh.y, 0.01f);
    // Shows that the spawner stops at the eleventh draw after ten refusals and does not go on
    // looking.
    EXPECT_GT((centre - twelfth).length(), 0.01f);
}

TEST_F(EnemySpawner, TheNextEnemyComesTwoGameSecondsAfterADeath) {
    AutomaticSpawnController& s = spawner();
    std::vector<std::string> events;
    s.dieEvent.addListener([&](Ref<game::StickmanArcherCharacter> c) { events.push_back(c ? "die" : "die without character"); });
    s.onAStickmanDie.addListener([&](Ref<StickmanUpdater>) { events.push_back("placeholder died"); });
    s.Spawn(true);
    s.Spawn(true);
    EXPECT_EQ(enemies(s).size(), 1u) << "switching on twice makes one enemy";
    Ref<StickmanUpdater> first = s.currentStickmanUpdater;

    first->stickman->die();
    // Both events are raised inside die(), the character's before the placeholder's. A missing
    // character would be recorded under another name and fail the comparison.
    EXPECT_EQ(events, (std::vector<std::string>{"die", "placeholder died"}));
    // Frames are still stepped at scale 0, 180 of them, but the wait counts game time and must not
    // move.
    Time::setTimeScale(0);
    seconds(3);
    EXPECT_EQ(s.currentStickmanUpdater.get(), first.get()) << "game time stands still";
    Time::setTimeScale(1);
    seconds(1.9f);
    EXPECT_EQ(s.currentStickmanUpdater.get(), first.get());
    seconds(0.2f);
    ASSERT_NE(s.currentStickmanUpdater.get(), first.get());
    EXPECT_EQ(enemies(s).size(), 2u) << "the corpse's placeholder stays for its own clean-up";

    s.currentStickmanUpdater->stickman->die();
    seconds(1);
    // Switched off one second into the wait. The three seconds after it run well past the moment
    // the successor was due.
    s.Spawn(false);
    seconds(3);
    EXPECT_EQ(enemies(s).size(), 2u) << "switched off during the wait: no successor";
    s.Spawn(true);
    EXPECT_EQ(enemies(s).size(), 3u) << "switched on again: one at once";
}

TEST_F(EnemySpawner, ACopyStartsOffWithoutEnemiesAndIsThenStarted) {
    AutomaticSpawnController& s = spawner();
    s.Spawn(true);
    // The source is switched on and has a living enemy, so the copy has something to take over
    // wrongly: neither the switch nor the current enemy may come along.
    GameObject& copyObject = instantiate(s.gameObject(), &arena());
    auto& copy = *copyObject.get<AutomaticSpawnController>();
    step();
    EXPECT_FALSE(copy.Spawning);
    EXPECT_EQ(copy.currentStickmanUpdater.get(), nullptr);
    // The copy's template reference has to point into the copy itself; otherwise it would go on
    // depending on the source's child.
    EXPECT_EQ(copy.automaticStickarcher->gameObject().parent(), &copyObject) << "its template is its own first child";
    copy.Spawn(true);
    ASSERT_NE(copy.currentStickmanUpdater.get(), nullptr);
    EXPECT_EQ(copy.currentStickmanUpdater->gameObject().parent(), &copyObject);
}

TEST_F(EnemySpawner, SpawnedEnemiesShootAtThePlayer) {
    game::StickmanArcherCharacter& player = place("Bowman", -300, true);
    // The player has to outlast the enemy's arrow so that it is still the bot's rival at the end.
    player.immortal = true;
    AutomaticSpawnController& s = spawner();
    s.Spawn(true);
    step();
    game::StickmanArcherCharacter& enemy = *s.currentStickmanUpdater->stickman;
    int shots = 0;
    enemy.archer()->OnArrowShoot.addListener([&shots] { ++shots; });
    auto* bot = s.currentStickmanUpdater->gameObject().getInChildren<game::AutomaticStickmanController>();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->archer.get(), &enemy) << "the clone's bot drives the clone's fighter";
    seconds(3.4f);
    EXPECT_EQ(bot->rival(), &player);
    EXPECT_EQ(shots, 1);
}

struct WalkCase {
    int kills;
    bool isMove;
    int enemies;
    int fewest, most;  ///< walkers among them
};

// At 2 kills no enemy may walk, and with isMove off none does even at 40. At 3 kills, 42 enemies
// give about 42 / 7 = 6 walkers, and the limits of 1 and 13 leave room for chance.
TEST_F(EnemySpawner, FromThreeKillsAboutOneEnemyInSevenWalks) {
    const WalkCase cases[] = {{2, true, 21, 0, 0}, {3, true, 42, 1, 13}, {40, false, 21, 0, 0}};
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kills << " kills, isMove " << c.isMove);
        // The area is 4000 wide to give dozens of enemies room.
        AutomaticSpawnController& s = spawner({300, -150}, {4000, 200});
        s.Difficulity = c.kills;
        s.isMove = c.isMove;
        s.Spawn(true);
        // Starts at 1 because Spawn(true) has already made the first enemy.
        for (int i = 1; i < c.enemies; ++i) s.spawnStickarcher();
        int walkers = 0;
        for (StickmanUpdater* p : enemies(s)) walkers += p->gameObject().get<game::MovableObject>() != nullptr;
        EXPECT_GE(walkers, c.fewest);
        EXPECT_LE(walkers, c.most);
        destroy(s.gameObject());
        step();
    }
}

TEST_F(EnemySpawner, AWalkingEnemyPatrolsItsSpotAndFallsWhereItDies) {
    AutomaticSpawnController& s = spawner();
    s.Difficulity = 3;
    Random::seed(1);
    s.Spawn(true);
    // Walking is decided by chance for each new enemy, so others are killed and replaced until a
    // walker comes, at most 40 times; the fixed seed makes the search repeatable.
    for (int i = 0; i < 40 && !s.currentStickmanUpdater->gameObject().get<game::MovableObject>(); ++i) {
        s.currentStickmanUpdater->stickman->die();
        s.spawnStickarcher();
    }
    GameObject& walker = s.currentStickmanUpdater->gameObject();
    ASSERT_NE(walker.get<game::MovableObject>(), nullptr);
    float start = walker.transform().position().x;
    seconds(0.5f);
    // Half a second at 120 units a second is 60 units. The absolute value accepts either starting
    // direction, and the 3 units allow for about one and a half frames.
    EXPECT_NEAR(std::abs(walker.transform().position().x - start), 60, 3) << "120 units a second";
    EXPECT_FLOAT_EQ(walker.transform().position().y, combat_test::FighterTest::kGround) << "along the ground";
    EXPECT_LE(std::abs(walker.transform().position().x - start), content::kEnemyWalkReach + 0.5f);
    // A bot aims at a point of the walker's path, raised by half its height, hit or miss.
    GameObject& path = *s.gameObject().child("StickmanMovePoint");
    float left = path.childAt(0)->transform().position().x, right = path.childAt(1)->transform().position().x;
    RectTransform& body = *s.currentStickmanUpdater->stickman->archer()->gameObject().rectTransform();
    // Positive and negative values, which plan a hit and a miss, must give the same kind of aim at
    // a walker. Ten draws of each sample the random position along the path.
    for (float randomHit : {1.0f, -1.0f})
        for (int i = 0; i < 10; ++i) {
            Vec2 aim = game::AutomaticStickmanController::getRandomPosition(body, randomHit);
            EXPECT_GE(aim.x, left);
            EXPECT_LE(aim.x, right);
            EXPECT_NEAR(aim.y, kGround + content::kEnemySize.y / 2, 0.01f);
        }

    s.currentStickmanUpdater->stickman->die();
    step();
    float fell = walker.transform().position().x;
    // Death takes the mover off the clone. Left on, it would carry the body another 60 units in
    // the half second that follows.
    EXPECT_EQ(walker.get<game::MovableObject>(), nullptr);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(walker.transform().position().x, fell);
}

// The first call raises the health scale and returns true; later calls return false and change
// nothing. The scale is applied when an enemy is made, so 200 becomes 200 x 1.5 = 300 for the next
// one.
TEST_F(EnemySpawner, SuperHealthOnceMakesLaterEnemiesTougher) {
    AutomaticSpawnController& s = spawner();
    s.Spawn(true);
    EXPECT_TRUE(s.superHealth());
    EXPECT_FALSE(s.superHealth());
    EXPECT_EQ(s.currentStickmanUpdater->stickman->health->maximumHealth, 200) << "the living enemy keeps its health";
    s.spawnStickarcher();
    EXPECT_EQ(s.currentStickmanUpdater->stickman->health->maximumHealth, 300);
}

TEST_F(EnemySpawner, TutorialEnemiesKeepTheTemplatePlaceAndHaveNoBot) {
    AutomaticSpawnController& s = spawner();
    s.forGuide = true;
    s.Spawn(true);
    step();
    GameObject& clone = s.currentStickmanUpdater->gameObject();
    EXPECT_EQ(clone.transform().position(), s.automaticStickarcher->position());
    // The search includes inactive objects, so a bot that was merely switched off would fail this
    // too.
    EXPECT_EQ(clone.getInChildren<game::AutomaticStickmanController>(true), nullptr);

    s.forGuide = false;
    s.spawnStickarcher();
    GameObject& placed = s.currentStickmanUpdater->gameObject();
    // Moved away by hand first, so that the return to the template's place is the work of
    // setOriginPosition and not of where the enemy happened to be put.
    placed.transform().setPosition(Vec2{0, 0});
    s.setOriginPosition();
    EXPECT_EQ(placed.transform().position(), s.automaticStickarcher->position()) << "back to the template's place";
}

}  // namespace
