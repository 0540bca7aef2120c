// The debug tools in a test build: the A and S switches, what obeys them, the frame rate, the
// single persistent switchboard.
#include "game/foundation/DebugToolsTest.hpp"
#include "engine/core/Scenes.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace debug_tools_test {

namespace {

static_assert(game::GamePref::isTest, "this program is the test build");

TEST_F(DebugToolsTest, AHidesAndShowsTheMarkedInterface) {
    Tools s = screen();
    // Hidden until A is pressed; a group of its own is reused, not doubled.
    EXPECT_EQ(alpha(*s.panel), 0);
    EXPECT_EQ(alpha(*s.buttons), 0);
    EXPECT_EQ(s.buttons->getAll<eng::CanvasGroup>().size(), 1u);
    auto hidden = render();
    EXPECT_TRUE(sameColor(pixelAt(*hidden, 640, 360), pixelAt(*hidden, 640, 600)));  // only the background

    press(eng::Key::A);
    EXPECT_EQ(showUI(), 1);
    EXPECT_EQ(alpha(*s.panel), 1);
    EXPECT_EQ(alpha(*s.buttons), 1);
    EXPECT_TRUE(sameColor(pixelAt(*render(), 640, 360), eng::Color::white()));

    // Twice restores what it was, store included.
    press(eng::Key::A);
    EXPECT_EQ(showUI(), 0);
    EXPECT_EQ(alpha(*s.panel), 0);
    EXPECT_EQ(alpha(*s.buttons), 0);

    // A marker made later follows the stored switch.
    press(eng::Key::A);
    eng::GameObject& late =
        image("Late", *s.panel->parent(), {300, 0}, {50, 50}, eng::Color::white()).gameObject();
    late.add<game::UIHideController>();
    EXPECT_EQ(alpha(late), 1);
}

TEST_F(DebugToolsTest, SSwitchesBloodForTheEffectsMadeAfterIt) {
    Tools s = screen();
    step();
    EXPECT_TRUE(s.blood->activeSelf());  // on by default

    press(eng::Key::S);
    EXPECT_EQ(bloodType(), 1);
    EXPECT_TRUE(s.blood->activeSelf());  // what already plays is left alone
    Tools again = screen();
    EXPECT_FALSE(again.blood->activeSelf());

    press(eng::Key::S);
    EXPECT_EQ(bloodType(), 0);
    Tools third = screen();
    EXPECT_TRUE(third.blood->activeSelf());
}

TEST_F(DebugToolsTest, OneSwitchboardPersistsAcrossLoads) {
    Tools s = screen();
    EXPECT_EQ(game::TestVersionManager::i.get(), s.switchboard->get<game::TestVersionManager>());
    eng::GameObject& second = make("Second");
    second.add<game::TestVersionManager>();
    step();
    EXPECT_EQ(second.get<game::TestVersionManager>(), nullptr);

    eng::Ref<eng::GameObject> board(*s.switchboard);
    loadScene([](eng::Scene&) {});
    ASSERT_TRUE(board);
    eng::GameObject& marked =
        image("Marked", canvas("Canvas").gameObject(), {0, 0}, {50, 50}, eng::Color::white()).gameObject();
    marked.add<game::UIHideController>();
    press(eng::Key::A);
    EXPECT_EQ(alpha(marked), 1);
}

TEST_F(DebugToolsTest, FrameRateShownAndKeptOnTop) {
    Tools s = screen();
    step();
    EXPECT_EQ(s.fps->get<eng::Text>()->text(), "FPS:60");
    EXPECT_NE(s.fps->siblingIndex(), s.fps->parent()->childCount() - 1);
    step(61);
    EXPECT_EQ(s.fps->siblingIndex(), s.fps->parent()->childCount() - 1);
}

TEST_F(DebugToolsTest, DebugViewTakesItsOwnText) {
    Tools s = screen();
    EXPECT_EQ(s.debug->get<game::DebugView>()->text.get(), s.debug->get<eng::Text>());
}

}  // namespace

}  // namespace debug_tools_test
