// The level's result screens as laid out and drawn, at 16:9 and 4:3: every text and button
// inside the card and clear of its neighbours, labels with room in their buttons, and the win
// screen's blocks clear of one another with and without its experience row.
#include <string>
#include <vector>

#include "engine/core/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "game/meta/progression/UserLevelList.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/modes/level/LevelMatchTest.hpp"

namespace level_test {

namespace {

using eng::Rect;
using testing_support::expectLabelsHaveRoom;
using testing_support::inkOf;
using testing_support::worldRect;

class LevelResultScreensLookTest : public LevelMatchTest {
protected:
    /// The shown parts of the card: each text's ink and each button's rect, and what each is.
    static std::vector<std::pair<std::string, Rect>> parts(eng::GameObject& card) {
        std::vector<std::pair<std::string, Rect>> out;
        auto inButton = [](const eng::GameObject& o) {
            for (const eng::GameObject* p = &o; p; p = p->parent())
                if (p->get<eng::Button>()) return true;
            return false;
        };
        // A button's label is checked against its button by expectLabelsHaveRoom; the level-up
        // display comes over the experience row for a moment on purpose.
        for (eng::Text* t : card.descendants<eng::Text>())
            if (!t->text().empty() && !inButton(t->gameObject()) &&
                t->gameObject().path().find("LevelUpDisplay") == std::string::npos)
                out.emplace_back(t->gameObject().path(), inkOf(*t));
        for (eng::Button* b : card.descendants<eng::Button>())
            out.emplace_back(b->gameObject().path(), worldRect(b->gameObject()));
        return out;
    }
    /// Everything inside the card, nothing over another (a label inside its own button aside).
    static void expectTidy(eng::GameObject& card) {
        expectLabelsHaveRoom(card);
        const Rect window = worldRect(card);
        const auto all = parts(card);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Rect& a = all[i].second;
            EXPECT_GE(a.x, window.x) << all[i].first;
            EXPECT_LE(a.x + a.width, window.x + window.width) << all[i].first;
            EXPECT_GE(a.y, window.y) << all[i].first;
            EXPECT_LE(a.y + a.height, window.y + window.height) << all[i].first;
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const bool nested = all[j].first.starts_with(all[i].first + "/") ||
                                    all[i].first.starts_with(all[j].first + "/");
                if (nested) continue;
                EXPECT_FALSE(testing_support::overlap(a, all[j].second))
                    << all[i].first << " and " << all[j].first;
            }
        }
    }
};

TEST_F(LevelResultScreensLookTest, BothScreensFitTheirCardWithRoomForEveryLabel) {
    struct Size {
        int width, height;
    };
    for (Size s : {Size{1280, 720}, Size{800, 600}}) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        SCOPED_TRACE(size);
        eng::Screen::set(s.width, s.height, 96);
        eng::setStore(eng::PreferenceStore::inMemory());
        game::LevelList::reset();
        game::UserLevelList::reset();
        // A level-up on a first win (the experience row), then a worse score (without it).
        game::UserLevelList::EXP.setValue(900);
        for (int headshots : {2, 1}) {
            SCOPED_TRACE(headshots);
            startLevel(0);
            killOrdinaryEnemies(false);
            for (int i = 0; i < headshots; ++i) ++score().HeadShot, ++score().Score;
            awaitBoss();
            boss()->die();
            ASSERT_TRUE(stepUntil([] { return shown(match().GameWinUI.get()); }, 120));
            stepSeconds(0.8f);
            if (headshots == 2) keepForLooking(*render(), "level-win-levelup-" + size);
            stepSeconds(2);
            eng::GameObject& card = *match().GameWinUI->gameObject().child("Window");
            keepForLooking(*render(), "level-win-" + std::string(headshots == 2 ? "exp-" : "") + size);
            expectTidy(card);
        }
        startLevel(1);
        ASSERT_TRUE(stepUntil(
            [] {
                if (game::StickmanArcherCharacter* e = enemy()) e->die();
                return score().KilledStickman >= 3;
            },
            60 * 60));
        killPlayer();
        ASSERT_TRUE(stepUntil([] { return shown(match().saveMeMenu.get()); }, 120));
        match().saveMeMenu->closeMenu();
        ASSERT_TRUE(stepUntil([] { return shown(match().GameOverUI.get()); }, 10));
        stepSeconds(1.5f);
        keepForLooking(*render(), "level-lost-" + size);
        expectTidy(*match().GameOverUI->gameObject().child("Window"));
    }
}

}  // namespace

}  // namespace level_test
