// Both sides' fighters stand on the arena's ground on every screen, whatever room the banner-safe
// panel above them leaves for a banner.
#include "tests/game/modes/EndlessMatchTest.hpp"

#include <cmath>

#include "engine/core/Screen.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"

namespace endless_test {

namespace {

/// Where a fighter's feet are: the place of its placeholder, which the body stands on.
float feetY(game::StickmanArcherCharacter& c) {
    eng::Transform* t = &c.transform();
    while (t && !t->gameObject().get<game::StickmanUpdater>()) t = t->parent();
    return t ? t->position().y : NAN;
}

struct ScreenCase {
    int width, height;
    float dpi;
};

}  // namespace

class ArenaGroundTest : public EndlessMatchTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ArenaGroundTest, FightersStandOnTheGroundLine) {
    const ScreenCase s = GetParam();
    eng::Screen::set(s.width, s.height, s.dpi);
    startMatch();
    eng::GameObject* ground = eng::findWithTag("Ground");
    ASSERT_NE(ground, nullptr);
    const float groundTop = ground->rectTransform()->worldCorners()[1].y;
    EXPECT_NEAR(feetY(*player()), groundTop, 0.5f);
    EXPECT_NEAR(feetY(*enemy()), groundTop, 0.5f);
}

// A desktop monitor, a full-HD phone on its side, a small low-density screen: banners of 54 to 77 units.
INSTANTIATE_TEST_SUITE_P(Screens, ArenaGroundTest,
                         testing::Values(ScreenCase{1280, 720, 96}, ScreenCase{1920, 1080, 480},
                                         ScreenCase{480, 300, 160}));

}  // namespace endless_test
