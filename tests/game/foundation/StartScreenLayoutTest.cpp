// The start screen laid out on windows from 4:3 to 21:9: its buttons, texts, the first-play badge
// and the decorative archer stay on screen and clear of one another (checked on the layout's
// rectangles); the badge alone sits on the play button's corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/look/Sprites.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Screen.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/foundation/scenes/StartSceneSettingUIController.hpp"
#include "support/LayoutRects.hpp"
#include "support/UiTest.hpp"

using testing_support::inkOf;
using testing_support::worldRect;

namespace {

class StartScreenLayoutTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        content::registerAll();
    }
    void TearDown() override {
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    struct Item {
        const eng::GameObject* object;
        eng::Rect box;
        std::string name() const { return object->path(); }
        /// Whether one holds the other (a chip and the shortcut on it).
        bool nests(const Item& other) const {
            for (const eng::GameObject* o = other.object; o; o = o->parent())
                if (o == object) return true;
            for (const eng::GameObject* o = object; o; o = o->parent())
                if (o == other.object) return true;
            return false;
        }
    };
    /// What the player sees and taps: every button (with its caption), the texts and the archer.
    static std::vector<Item> items() {
        std::vector<Item> out;
        for (eng::Button* b : eng::findAll<eng::Button>()) {
            eng::Rect box = worldRect(b->gameObject());
            if (eng::GameObject* caption = b->gameObject().child("Caption")) {
                eng::Rect c = inkOf(*caption->get<eng::Text>());
                float x0 = std::min(box.x, c.x), y0 = std::min(box.y, c.y);
                box = {x0, y0, std::max(box.x + box.width, c.x + c.width) - x0,
                       std::max(box.y + box.height, c.y + c.height) - y0};
            }
            out.push_back({&b->gameObject(), box});
        }
        for (const char* text : {"SinglePlayer/Score", "ArenaCanvas/Title/Text", "ArenaCanvas/Tagline",
                                 "SinglePlayer/Diamonds", "SinglePlayer/LevelBadge"}) {
            eng::GameObject* o = eng::findInScene(text);
            if (!o) {
                ADD_FAILURE() << "no " << text;
                continue;
            }
            eng::Text* t = o->get<eng::Text>();
            out.push_back({o, t ? inkOf(*t) : worldRect(*o)});
        }
        eng::GameObject* archer = eng::findInScene("ArenaCanvas/ArcherRoom/Archer");
        if (archer) out.push_back({archer, worldRect(*archer)});
        // The badge covers the clock of the next bonus, which takes its place once the bonus is paid.
        eng::GameObject* badge = eng::findInScene("SinglePlayer/FirstPlay");
        if (badge)
            out.push_back({badge, worldRect(*badge)});
        else
            ADD_FAILURE() << "no first-play badge";
        return out;
    }
    /// Pairs that may overlap: the badge pinned to the play button's corner.
    static bool meantToOverlap(const Item& a, const Item& b) {
        auto is = [](const Item& i, const char* path) { return i.name() == path; };
        return (is(a, "SinglePlayer/FirstPlay") && is(b, "SinglePlayer/Play")) ||
               (is(b, "SinglePlayer/FirstPlay") && is(a, "SinglePlayer/Play"));
    }
};

TEST_F(StartScreenLayoutTest, NothingOverlapsFromFourByThreeToTwentyOneByNine) {
    // A best score as wide as a long run gives it.
    game::StoreWrite::setInt("score", 123456);
    struct Size {
        int width, height;
    };
    for (Size s : {Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1920, 1080}, Size{2560, 1080},
                   Size{3440, 1440}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        eng::Screen::set(s.width, s.height, 96);
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(3);
        keepForLooking(*render(), "start-" + std::to_string(s.width) + "x" + std::to_string(s.height));
        // The canvas is 720 units tall whatever the window; its width follows the window's shape.
        const float halfWidth = 360.0f * s.width / s.height;
        const std::vector<Item> all = items();
        ASSERT_GE(all.size(), 12u);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const eng::Rect& a = all[i].box;
            EXPECT_GE(a.x, -halfWidth) << all[i].name();
            EXPECT_LE(a.x + a.width, halfWidth) << all[i].name();
            EXPECT_GE(a.y, -360) << all[i].name();
            EXPECT_LE(a.y + a.height, 360) << all[i].name();
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                if (all[i].nests(all[j]) || meantToOverlap(all[i], all[j])) continue;
                EXPECT_FALSE(testing_support::overlap(a, all[j].box))
                    << all[i].name() << " and " << all[j].name();
            }
        }
        // The badge holds on to the corner: most of it lies above the button's top edge or beside it.
        const eng::Rect play = worldRect(*eng::findInScene("SinglePlayer/Play"));
        const eng::Rect badge = worldRect(*eng::findInScene("SinglePlayer/FirstPlay"));
        EXPECT_GT(badge.y + badge.height / 2, play.y + play.height - 4);
        EXPECT_LT(badge.x + badge.width / 2, play.x + play.width);
        // The archer stays a figure to see, not a speck.
        ASSERT_TRUE(eng::findInScene("ArenaCanvas/ArcherRoom/Archer"));
        EXPECT_GE(worldRect(*eng::findInScene("ArenaCanvas/ArcherRoom/Archer")).height, 200);
    }
}

TEST_F(StartScreenLayoutTest, TheBonusBadgeAndTheClockHoldTheirWidestTexts) {
    // A second past midnight: the clock's widest reading.
    eng::LocalClock::setOverride(eng::LocalClock::nextLocalMidnightUnixMs() + 1000);
    ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
    step(2);
    for (const char* pill : {"SinglePlayer/FirstPlay", "SinglePlayer/NextBonus"}) {
        SCOPED_TRACE(pill);
        eng::GameObject* o = eng::findInScene(pill);
        ASSERT_TRUE(o);
        eng::Text& text = *o->find("Text")->get<eng::Text>();
        EXPECT_FALSE(text.text().empty());
        EXPECT_GE(text.fontSize(), 18);
        const eng::Rect face = worldRect(*o), icon = worldRect(*o->find("Icon")),
                        room = worldRect(text.gameObject());
        EXPECT_LE(text.preferredSize().x, room.width) << text.text();
        EXPECT_GE(room.x, icon.x + icon.width);
        EXPECT_LE(room.x + room.width, face.x + face.width);
    }
    EXPECT_EQ(eng::findInScene("SinglePlayer/NextBonus/Text")->get<eng::Text>()->text(), "23:59:59");
    eng::LocalClock::setOverride(std::nullopt);
}

TEST_F(StartScreenLayoutTest, TheSettingsPanelsButtonsShowTheirOwnIconsWithRoomForTheirLabels) {
    ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
    step();
    auto panels = eng::findAll<game::StartSceneSettingUIController>(true);
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->Show();
    step(30);
    eng::GameObject& settings = panels[0]->gameObject();
    keepForLooking(*render(), "settings");
    testing_support::expectLabelsHaveRoom(settings);
    auto iconOf = [&](const char* button) {
        eng::GameObject* icon = settings.find(std::string("Window/") + button + "/Face/Icon");
        auto* image = icon ? icon->get<eng::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : std::string("<none>");
    };
    EXPECT_EQ(iconOf("Share"), content::sprite::share);
    EXPECT_EQ(iconOf("Rate"), content::sprite::star);
    EXPECT_EQ(iconOf("MoreGame"), content::sprite::grid);
}

}  // namespace
