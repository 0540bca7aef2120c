// The endless match's items as laid out and drawn: the panel's column on the screen on every width,
// clear of the pause button, the score and the player's fighter, its counts inside their badges; and
// a frame with a pick-up of each kind, the ice, the shield and the armed power button, kept for a look.
#include <cmath>
#include <string>
#include <utility>

#include "content/templates/ItemTemplates.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/ItemPanelPowerButtonController.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace {

using eng::Rect;
using eng::Vec2;
using testing_support::inkOf;
using testing_support::overlap;
using testing_support::worldRect;

class ItemsLook : public endless_test::EndlessMatchTest {};

TEST_F(ItemsLook, ThePanelStandsOnEveryScreenClearOfTheHudAndThePlayer) {
    // Adding the negated count brings the stored health items to zero, whatever the store held
    // before.
    game::ItemPref::addHealthItem(-game::ItemPref::getHealthItem());
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1680, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The screen is set before the match starts, so the panel is laid out for this width. Each
        // turn starts its own match, which is why the panel and the HUD objects are looked up
        // again inside the loop.
        eng::Screen::set(w, h, 96);
        startMatch();
        stepSeconds(1);
        // The world is 720 units high with its origin in mid-screen, so half its width is 640 at
        // 1280x720, 480 at 960x720 and 840 at 1680x720.
        const float halfWidth = 360.0f * w / h;
        game::ItemPanelController& panel = *match().ItemPanel;
        const Rect fighter = worldRect(player()->gameObject());
        const Rect pause = worldRect(*eng::findInScene("HudCanvas/PauseButton"));
        const Rect score = worldRect(*eng::findInScene("HudCanvas/ScoreBar"));
        for (eng::GameObject* slot : panel.gameObject().allDescendants()) {
            if (!slot->get<eng::Button>()) continue;
            const Rect r = worldRect(*slot);
            EXPECT_GE(r.x, -halfWidth) << slot->path();
            EXPECT_LE(r.x + r.width, halfWidth) << slot->path();
            EXPECT_GE(r.y, -360 + 100) << "above the ground band and the banner: " << slot->path();
            EXPECT_FALSE(overlap(r, fighter)) << slot->path();
            EXPECT_FALSE(overlap(r, pause)) << slot->path();
            EXPECT_FALSE(overlap(r, score)) << slot->path();
        }
        // Every count and price sits inside its badge.
        for (eng::Text* t : panel.gameObject().descendants<eng::Text>(true)) {
            // The badge is taken to be the text's direct parent, and only the horizontal fit is
            // checked.
            const Rect ink = inkOf(*t), badge = worldRect(*t->gameObject().parent());
            EXPECT_GE(ink.x, badge.x) << t->gameObject().path();
            EXPECT_LE(ink.x + ink.width, badge.x + badge.width) << t->gameObject().path();
            EXPECT_GE(t->fontSize(), 18) << t->gameObject().path();
        }
    }
    // The size is set through a static call, so it is put back; the pixel positions in the next
    // test count on 1280x720.
    eng::Screen::set(1280, 720, 96);
}

TEST_F(ItemsLook, AFrameWithEveryPickUpTheIceTheShieldAndThePowerArmed) {
    game::ItemPref::addHealthItem(-game::ItemPref::getHealthItem());
    startMatch();
    stepSeconds(1);
    eng::GameObject& zone = match().videoRewardSpawner->gameObject();
    // Rendered before any pick-up exists, this frame supplies the bare sky for the pixel
    // comparison at the end.
    auto before = render();
    const char* kinds[] = {content::kShieldItem,     content::kHealthItem, content::kFreezeItem,
                           content::kSuperArrowItem, content::kHealItem,   content::kVideoItem};
    // The six land at x = -250, -150, -50, 50, 150 and 250 in the order of kinds. The last loop
    // works out the same places from the index, so the two must change together.
    float x = -250;
    for (const char* kind : kinds) {
        eng::GameObject& o = eng::instantiate(*eng::Resources::loadTemplate(kind), &zone);
        o.transform().setPosition(Vec2{x, 60});
        x += 100;
    }
    player()->addShield(true, false, 5);
    player()->freezeEnemy(true);
    match().ItemPanel->PowerButton->ButtonTouched();
    // Half a second is shorter than both the shield and the freeze last, so both still show in the
    // picture.
    stepSeconds(0.5f);
    auto picture = render();
    keepForLooking(*picture, "items");
    // The ice tints the frozen enemy's body; the armed power button glows.
    EXPECT_TRUE(enemy()->freeze());
    EXPECT_TRUE(match().ItemPanel->PowerButton->IconPower->activeSelf());
    // Each pick-up's token is drawn where it floats, its coloured rim standing out from the sky.
    for (int i = 0; i < 6; ++i) {
        // Pixel (640, 360) is the world's origin. The first pick-up, at (-250, 60), is sampled at
        // pixel (418, 423), which is 28 to the right of its centre and 3 above it, and the last
        // one at (918, 423).
        const int px = 640 - 250 + 100 * i + 28, py = 360 + 60 + 3;
        const eng::Color sky = pixelAt(*before, px, py), rim = pixelAt(*picture, px, py);
        EXPECT_GT(std::abs(rim.r - sky.r) + std::abs(rim.g - sky.g) + std::abs(rim.b - sky.b), 0.4f)
            << kinds[i];
    }
}

}  // namespace

namespace {

TEST_F(ItemsLook, ATakenPickUpBurstsInItsColourWhereItWas) {
    startMatch();
    stepSeconds(1);
    player()->addShield(true, false, 100);
    eng::GameObject& item = eng::instantiate(*eng::Resources::loadTemplate(content::kFreezeItem),
                                             &match().videoRewardSpawner->gameObject());
    item.transform().setPosition(Vec2{-150, 40});
    step();
    // The burst is fetched while the pick-up still stands, because taking the pick-up destroys it
    // and leaves the burst on its own.
    eng::GameObject* burst = item.child("ExplodeParticle");
    ASSERT_NE(burst, nullptr);
    // The Ref turns false once the burst is destroyed, so the wait below can test it before use.
    eng::Ref<eng::GameObject> burstRef(*burst);
    ASSERT_TRUE(stepUntil([] { return player()->archer()->isShootable(); }, 120));
    game::StickmanArcherController& archer = *player()->archer();
    const Vec2 from = archer.transform().position().xy() + Vec2{0, 130};
    archer.bowling(1, 0.6f);
    // The extra 20 on the straight-line angle gives the arrow an arc, since it drops in flight.
    archer.shot(500, (Vec2{-150, 40} - from).angle() + 20, eng::Vec3{-150, 40, 0});
    ASSERT_TRUE(stepUntil([&] { return burstRef && burstRef->activeSelf(); }, 120));
    step(6);
    auto* sparks = burstRef->get<eng::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->particleCount(), 10);
    keepForLooking(*render(), "items-burst");
}

}  // namespace
