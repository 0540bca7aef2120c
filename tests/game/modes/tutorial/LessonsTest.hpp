#pragma once
// Fixture for the lessons: the real endless scene and start screen headless on a fresh store (the
// lessons not taken yet), with helpers that find the lessons and play them as a player would.
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "game/combat/items/ItemSpawnController.hpp"
#include "game/modes/tutorial/AimingGuideController.hpp"
#include "game/modes/tutorial/BoomGuideController.hpp"
#include "game/modes/tutorial/GamePlayGuideController.hpp"
#include "game/modes/tutorial/GuidePref.hpp"
#include "game/modes/tutorial/SuperDamageGuideController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace lessons_test {

class LessonsTest : public endless_test::EndlessMatchTest {
protected:
    void SetUp() override {
        EndlessMatchTest::SetUp();
        game::GuidePref::resetGuide();
    }
    void TearDown() override {
        EndlessMatchTest::TearDown();
        game::GamePlayGuideController::inGuide = false;
    }

    /// Loads the endless scene and runs until its player stands.
    void loadMatch() {
        ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
        ASSERT_TRUE(stepUntil([] { return living(player()); }, 30));
    }
    /// The lesson of that type while it is shown, else null.
    template <class Lesson>
    static Lesson* shown() {
        return eng::findFirst<Lesson>();
    }
    static game::GamePlayGuideController* sequencer() {
        return eng::findFirst<game::GamePlayGuideController>(true);
    }
    /// The three lesson flags, aiming first.
    static std::array<bool, 3> flags() {
        return {game::GuidePref::isAimingGuided.getValue(), game::GuidePref::isBoomGuided.getValue(),
                game::GuidePref::isItemGuided.getValue()};
    }
    /// Whether the current enemy stands without its bot.
    static bool enemyHeld() {
        game::StickmanArcherCharacter* e = enemy();
        return e && !match()
                         .mainAutomatic->currentStickmanUpdater->gameObject()
                         .getInChildren<game::AutomaticStickmanController>(true);
    }
    /// Whether every drop zone of the arena is switched off.
    static bool dropZonesOff() { return eng::findAll<game::ItemSpawnController>().empty(); }
    /// A finger presses the screen point and lets go a frame later.
    void tap(eng::Vec2 screen) {
        play(eng::InputScript{}.fingerDown(1, 0, screen).fingerUp(2, 0, screen));
        step(4);
    }
    /// Lets the player die and waits until the match has made the next one.
    void dieAndComeBack() {
        game::StickmanArcherCharacter* before = player();
        killPlayer();
        ASSERT_TRUE(stepUntil([before] { return living(player()) && player() != before; },
                              static_cast<int>((game::PlayingSceneController::kGuideRespawnDelay + 1) * 60)));
    }
};

}  // namespace lessons_test
