// The debug tools in a release build: each removes itself when created, the keys do nothing, and
// the start screen shows nothing of them.
#include "game/foundation/DebugToolsTest.hpp"
#include "content/Content.hpp"
#include "engine/core/Scenes.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace debug_tools_test {

namespace {

// Compiles only where GamePref::isTest is false, then checks in two places that the debug tools
// are gone: on a small screen built with them, and in the real start scene. The first test gives
// the tools one frame to remove themselves, then presses keys and compares stored values,
// transparency and a drawn pixel with what was set up.
static_assert(!game::GamePref::isTest, "the game's tests run the release build");

TEST_F(DebugToolsTest, ReleaseBuildToolsRemoveThemselvesAndKeysDoNothing) {
    // Stored before the tools wake, so the value read after the key presses shows whether anything
    // changed it.
    eng::store().setInt("BloodType", 1);
    Tools s = screen();
    step();
    EXPECT_EQ(s.switchboard->get<game::TestVersionManager>(), nullptr);
    EXPECT_EQ(s.panel->get<game::UIHideController>(), nullptr);
    EXPECT_EQ(s.blood->parent()->get<game::BloodTestSwitchController>(), nullptr);
    EXPECT_EQ(s.fps->get<game::FPSController>(), nullptr);
    EXPECT_EQ(s.debug->get<game::DebugView>(), nullptr);
    EXPECT_FALSE(game::TestVersionManager::i);

    press(eng::Key::A);
    press(eng::Key::S);
    // showUI falls back to -1 when nothing is stored, so this shows that neither key wrote the
    // setting.
    EXPECT_EQ(showUI(), -1);
    EXPECT_EQ(bloodType(), 1);
    EXPECT_EQ(s.panel->get<eng::CanvasGroup>(), nullptr);
    EXPECT_EQ(alpha(*s.buttons), 0.5f);
    EXPECT_TRUE(s.blood->activeSelf());
    EXPECT_EQ(s.fps->get<eng::Text>()->text(), "");
    EXPECT_TRUE(sameColor(pixelAt(*render(), 640, 360), eng::Color::white()));
}

TEST_F(DebugToolsTest, ReleaseStartScreenShowsNothingOfThem) {
    content::registerAll();
    ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
    step(2);
    EXPECT_EQ(eng::countLive<game::TestVersionManager>(true), 0);
    EXPECT_EQ(eng::countLive<game::UIHideController>(true), 0);
    EXPECT_EQ(eng::countLive<game::FPSController>(true), 0);
    for (eng::CanvasGroup* group : eng::findAll<eng::CanvasGroup>()) EXPECT_EQ(group->alpha(), 1);
    for (eng::Text* text : eng::findAll<eng::Text>()) EXPECT_EQ(text->text().find("FPS"), std::string::npos);
}

}  // namespace

}  // namespace debug_tools_test
