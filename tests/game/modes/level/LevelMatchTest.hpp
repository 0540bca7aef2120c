#pragma once
// Fixture for the level mode: a level scene headless on a fresh in-memory store, with helpers to
// reach the player, the enemies and the boss, to kill them, and to shoot by dragging the bow.
#include <optional>

#include "content/Content.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/aim/AimSolve.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/progression/UserLevelList.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "support/UiTest.hpp"

namespace level_test {

class LevelMatchTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        eng::LocalClock::setOverride(1'673'784'000'000);
        game::SaveMeMenuController::connectionCheckUrl.clear();
        game::WeaponPref::TrialWeapon = -1;
        game::LevelList::reset();
        game::UserLevelList::reset();
        game::LevelPlayingSceneController::Level.reset();
        content::registerAll();
    }
    void TearDown() override {
        game::LevelPlayingSceneController::Level.reset();
        game::LevelList::reset();
        game::UserLevelList::reset();
        eng::LocalClock::setOverride(std::nullopt);
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    /// Loads the level of row `index` (its own scene) without running a frame.
    void loadLevel(int index) {
        game::LevelPlayingSceneController::Level = game::LevelList::at(index);
        ASSERT_TRUE(eng::Scenes::loadNow(game::LevelPlayingSceneController::Level->SceneName));
    }
    /// Loads the level and runs until the player and the first enemy stand.
    void startLevel(int index) {
        loadLevel(index);
        ASSERT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 30));
        // The player's drag area starts the frame after its fighter, and with it hears its death.
        step(2);
    }

    static game::LevelPlayingSceneController& match() { return *game::LevelPlayingSceneController::i; }
    static game::LevelPlayingSceneBotGenerator& director() { return *match().BotGenerator; }
    static game::LevelPlayingScoreManager& score() { return *match().Score; }
    static game::StickmanArcherCharacter* player() {
        auto* m = game::LevelPlayingSceneController::i.get();
        return m && m->PlayerGenerator ? m->PlayerGenerator->player.get() : nullptr;
    }
    /// A living ordinary enemy of any spawner, or null.
    static game::StickmanArcherCharacter* enemy() {
        auto* m = game::LevelPlayingSceneController::i.get();
        if (!m || !m->BotGenerator) return nullptr;
        for (auto* s : eng::findAll<game::AutomaticSpawnController>()) {
            game::StickmanUpdater* p = s->currentStickmanUpdater.get();
            if (p && living(p->stickman.get())) return p->stickman.get();
        }
        return nullptr;
    }
    static int livingEnemies() {
        int n = 0;
        for (auto* s : eng::findAll<game::AutomaticSpawnController>())
            if (s->currentStickmanUpdater && living(s->currentStickmanUpdater->stickman.get())) ++n;
        return n;
    }
    static game::StickmanArcherCharacter* boss() {
        auto* m = game::LevelPlayingSceneController::i.get();
        return m && m->BossUpdater ? m->BossUpdater->stickman.get() : nullptr;
    }
    static bool living(game::StickmanArcherCharacter* c) { return c && c->archer() && c->archer()->alive(); }
    static bool shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    /// Each of the level's ordinary enemies dies as it comes, until the boss's banner shows.
    void killOrdinaryEnemies(bool headshot = false) {
        const int total = game::LevelPlayingSceneController::Level->NumberOfBot;
        ASSERT_TRUE(stepUntil(
            [&] {
                if (game::StickmanArcherCharacter* e = enemy()) {
                    e->lastHitHeadshot = headshot;
                    e->die();
                }
                return score().KilledStickman >= total;
            },
            60 * 60 * 4));
    }
    /// Runs until the boss stands.
    void awaitBoss() {
        ASSERT_TRUE(stepUntil([] { return living(boss()); }, 120));
    }
    /// The player dies, as from a hit.
    void killPlayer() {
        ASSERT_TRUE(living(player()));
        player()->die();
        step();
    }
    /// A shield that outlasts the test: enemy projectiles do nothing to the player.
    static void shieldPlayer() {
        player()->gameObject().addChild("TestShield", true).add<game::ShieldController>().duration = 1e6f;
    }
    void stepSeconds(float s) { step(static_cast<int>(s * 60) + 1); }

    /// A finger drags the player's bow at the chest of `target` and lets go (one shot).
    void shootAt(game::StickmanArcherCharacter& target) {
        game::StickmanArcherController* archer = player()->archer();
        auto* drag = match().PlayerGenerator->playingStickman->getInChildren<game::DragConsoleController>();
        ASSERT_TRUE(archer && drag && target.archer());
        eng::Vec2 aim = target.archer()->transform().position().xy() +
                        eng::Vec2{0, 95 * target.transform().lossyScale().y};
        auto shot = game::solveAim(*archer, aim, drag->minForce, drag->minForce + drag->maxForce);
        ASSERT_TRUE(shot);
        float t = (shot->force - drag->minForce) / drag->maxForce;
        float length =
            drag->minimumDragDistance + t * (drag->maximumDragDistance - drag->minimumDragDistance);
        // The drag area is scaled ten times: a local pull of 20 is 200 screen pixels.
        eng::Vec2 pull = eng::Vec2::fromAngle(shot->angle) * (length * 10);
        eng::Vec2 from{900, 300};
        play(eng::InputScript{}.drag(1, 0, from, from - pull, 12));
        step(16);
    }

    static std::string text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
};

}  // namespace level_test
