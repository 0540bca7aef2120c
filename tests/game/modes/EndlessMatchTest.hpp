#pragma once
// Fixture for the endless match: the real "PlayingScene" headless on a fresh in-memory store, the
// video stand-in answering as each test asks, and helpers to kill, die and shoot.
#include <memory>
#include <optional>

#include "content/Content.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/aim/AimSolve.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/tutorial/GuidePref.hpp"
#include "support/UiTest.hpp"

namespace endless_test {

class EndlessMatchTest : public testing_support::UiTest {
protected:
    /// 15 January 2023, noon UTC.
    static constexpr std::int64_t kNow = 1'673'784'000'000;
    static constexpr std::int64_t kDayMs = 86'400'000;

    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        eng::LocalClock::setOverride(kNow);
        game::SaveMeMenuController::connectionCheckUrl.clear();
        game::WeaponPref::TrialWeapon = -1;
        content::registerAll();
        skipLessons();
    }
    void TearDown() override {
        eng::LocalClock::setOverride(std::nullopt);
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    /// Marks the first match's lessons as taken: the match plays as usual from its first frame.
    static void skipLessons() {
        for (const game::GameBooleanPreference* flag :
             {&game::GuidePref::isAimingGuided, &game::GuidePref::isBoomGuided,
              &game::GuidePref::isItemGuided})
            flag->setValue(true);
    }

    /// The video stand-in answers this way, `frames` polls after a video starts.
    static void ads(eng::services::AdAnswer answer, int frames = 2) {
        eng::services::LocalAdsOptions options;
        options.answer = answer;
        options.answerFrames = frames;
        eng::services::ServiceSet set;
        set.ads = std::make_unique<eng::services::LocalAds>(options);
        eng::services::install(std::move(set));
    }

    /// Loads the match and runs until the first player and enemy stand.
    game::PlayingSceneController& startMatch() {
        EXPECT_TRUE(eng::Scenes::loadNow("PlayingScene"));
        EXPECT_TRUE(stepUntil([] { return living(player()) && living(enemy()); }, 30));
        return *game::PlayingSceneController::i;
    }
    static game::PlayingSceneController& match() { return *game::PlayingSceneController::i; }
    static game::StickmanArcherCharacter* player() {
        auto* m = game::PlayingSceneController::i.get();
        return m ? m->player.get() : nullptr;
    }
    static game::StickmanArcherCharacter* enemy() {
        auto* m = game::PlayingSceneController::i.get();
        game::StickmanUpdater* p = m && m->mainAutomatic ? m->mainAutomatic->currentStickmanUpdater.get() : nullptr;
        return p ? p->stickman.get() : nullptr;
    }
    static bool living(game::StickmanArcherCharacter* c) { return c && c->archer() && c->archer()->alive(); }

    /// The current enemy dies, struck in the head or not; then the next one is awaited.
    void killEnemy(bool headshot) {
        game::StickmanArcherCharacter* e = enemy();
        ASSERT_TRUE(living(e));
        e->lastHitHeadshot = headshot;
        e->die();
        ASSERT_TRUE(stepUntil([] { return living(enemy()); }, 200));
    }
    /// The player dies, as from a hit.
    void killPlayer() {
        ASSERT_TRUE(living(player()));
        player()->die();
        step();
    }
    /// Game seconds stepped at the fixed frame.
    void stepSeconds(float s) { step(static_cast<int>(s * 60) + 1); }

    /// A finger drags the player's bow at the current enemy's chest and lets go (one shot).
    void shootByDrag() {
        game::StickmanArcherController* archer = player()->archer();
        game::DragConsoleController* drag = match().playingStickman->getInChildren<game::DragConsoleController>();
        ASSERT_TRUE(archer && drag && enemy());
        eng::Vec2 target = enemy()->archer()->transform().position().xy() + eng::Vec2{0, 95};
        auto shot = game::solveAim(*archer, target, drag->minForce, drag->minForce + drag->maxForce);
        ASSERT_TRUE(shot);
        float t = (shot->force - drag->minForce) / drag->maxForce;
        float length = drag->minimumDragDistance + t * (drag->maximumDragDistance - drag->minimumDragDistance);
        // The drag area is scaled ten times: a local pull of 20 is 200 screen pixels.
        eng::Vec2 pull = eng::Vec2::fromAngle(shot->angle) * (length * 10);
        eng::Vec2 from{900, 300};
        play(eng::InputScript{}.drag(1, 0, from, from - pull, 12));
        step(16);
    }

    static std::string text(const char* path) {
        eng::GameObject* o = eng::findInScene(path);
        eng::Text* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
};

}  // namespace endless_test
