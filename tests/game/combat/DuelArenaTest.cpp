// The first duel, played the way a player plays it: mouse drags on the arena, released to shoot.
#include <algorithm>
#include <cmath>

#include "content/Content.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/input/InputScript.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "support/UiTest.hpp"

using namespace eng;
using game::StickmanArcherCharacter;

namespace {

// Plays the duel scene through scripted mouse and key input and reads the outcome from the
// fighters' health, the live arrows and the scene's popup. SetUp() loads the scene and sorts the
// two fighters by x, so the left one is the player. pullAndRelease() waits for a loaded bow, drags
// and lets the shot land, which allows a test to compare health before and after each call. Both
// fighter pointers belong to the loaded scene and end with it.
class DuelArenaTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        ASSERT_TRUE(Scenes::loadNow("DuelArena"));
        step(5);
        auto fighters = findAll<StickmanArcherCharacter>();
        ASSERT_EQ(fighters.size(), 2u);
        std::sort(fighters.begin(), fighters.end(), [](auto* a, auto* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        player = fighters[0];
        enemy = fighters[1];
    }

    /// Pulls the mouse back from the middle of the screen by a full draw aimed at `degrees`, releases
    /// it, and lets the shot fly.
    void pullAndRelease(float degrees) {
        // Allows three seconds for reloading. On a timeout the assertion leaves this helper
        // without dragging, but the calling test carries on.
        ASSERT_TRUE(stepUntil([&] { return player->archer()->isShootable(); }, 180));
        Vec2 from{640, 360};
        // The pull runs opposite to the aim: for 40 degrees the mouse goes from (640, 360) to
        // about (441, 193), down and left, to shoot up and right.
        Vec2 to = from - Vec2::fromAngle(degrees) * 260;
        play(InputScript().drag(0, -1, from, to, 12));
        step(14 + 150);
    }

    StickmanArcherCharacter* player = nullptr;
    StickmanArcherCharacter* enemy = nullptr;
};

}  // namespace

TEST_F(DuelArenaTest, DraggingTheMouseShootsAndEnoughHitsKillTheEnemy) {
    float full = enemy->health->currentHealth;
    ASSERT_GT(full, 0);
    // Find the arc that carries across the arena, as a player would by trying.
    float hitting = NAN;
    // Starts from the middle and tries angles on both sides of it. The first one that lowers the
    // enemy's health is kept and used for all later shots.
    for (float degrees : {40.0f, 35.0f, 45.0f, 30.0f, 50.0f, 25.0f, 38.0f, 42.0f}) {
        float before = enemy->health->currentHealth;
        pullAndRelease(degrees);
        if (enemy->health->currentHealth < before) {
            hitting = degrees;
            break;
        }
    }
    // NaN means that no angle hit. Stopping here keeps it from being passed on as a drag
    // direction.
    ASSERT_FALSE(std::isnan(hitting)) << "no full draw reached the enemy";
    EXPECT_LT(enemy->health->currentHealth, full);
    for (int shot = 0; shot < 20 && enemy->archer()->alive(); ++shot) pullAndRelease(hitting);
    EXPECT_FALSE(enemy->archer()->alive());
    EXPECT_EQ(enemy->health->currentHealth, 0);
    EXPECT_TRUE(player->archer()->alive());
}

TEST_F(DuelArenaTest, AShortPullDoesNotShoot) {
    ASSERT_TRUE(stepUntil([&] { return player->archer()->isShootable(); }, 180));
    int before = countLive<game::ArrowController>();
    // This pull is about 41 long, against the 260 of a full draw.
    play(InputScript().drag(0, -1, {640, 360}, {600, 350}, 6));
    step(10);
    EXPECT_EQ(countLive<game::ArrowController>(), before);
}

TEST_F(DuelArenaTest, AFallenEnemyEndsThePracticeWithHomeAndAgainAndTheBackKeyLeadsHome) {
    GameObject* safe = findInScene("PopupCanvas/SafePanel");
    GameObject* card = safe ? safe->child("DuelOver") : nullptr;
    ASSERT_TRUE(card);
    Ref<GameObject> shown(*card);
    EXPECT_FALSE(card->activeSelf());
    enemy->die();
    // Together with the 40 steps below, this places the card's appearance between 60 and 100 steps
    // after the death.
    step(60);
    EXPECT_FALSE(card->activeSelf()) << "the body falls first";
    step(40);
    ASSERT_TRUE(card->activeSelf());
    EXPECT_TRUE(card->find("Window/Won")->activeSelf());
    EXPECT_FALSE(card->find("Window/Lost")->activeSelf());
    keepForLooking(*render(), "duel-over");

    // "Again" with the mouse: a fresh duel, both fighters standing.
    step(30);
    // World positions have their origin in the middle of the 1280 x 720 screen and mouse positions
    // in a corner, hence the added half size.
    Vec2 again = card->find("Window/Again")->transform().position().xy() + Vec2{640, 360};
    play(InputScript().mouseDown(0, again).mouseUp(2, again));
    step(6);
    EXPECT_FALSE(shown) << "the duel was loaded again";
    EXPECT_EQ(Scenes::activeSceneName(), "DuelArena");
    step(5);
    // The fighters found in SetUp() went with the old scene, so player and enemy must not be used
    // from here on.
    auto fighters = findAll<StickmanArcherCharacter>();
    ASSERT_EQ(fighters.size(), 2u);
    for (auto* f : fighters) EXPECT_TRUE(f->archer()->alive());

    // Mid-duel, the back key goes home.
    play(InputScript().back(0));
    step(4);
    EXPECT_EQ(Scenes::activeSceneName(), "StartScene");
}
