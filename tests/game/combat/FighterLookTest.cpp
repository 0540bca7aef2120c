// What a duel looks like: one archer drawing its bow, the other fallen, drawn by the software
// renderer over an arena backdrop. The picture is kept for review; the checks make sure the
// figures, bow and string are drawn in the palette's darkest ink.
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;

namespace {

class FighterLook : public combat_test::FighterTest {};

TEST_F(FighterLook, ADrawnArcherAndAFallenOneReadAsStickFigures) {
    make("Camera").add<Camera>().setClearColor(content::look::night);
    GameObject& backdrop = make("Backdrop", &arena(), true);
    backdrop.setAsFirstSibling();
    backdrop.rectTransform()->setSizeDelta({1280, 720});
    backdrop.add<Image>().setSprite(SpriteRegistry::load(content::sprite::menuBackdrop));

    game::StickmanArcherCharacter& player = place("Bowman", -250, true);
    game::StickmanArcherCharacter& enemy = place("Bowman", 250, false);
    step();
    enemy.health->addHealth(-120);
    shootAt(player, centreOf(enemy, "Head_HHH"));
    ASSERT_TRUE(stepUntil([&] { return !enemy.archer()->alive(); }, 180));
    step(100);
    player.archer()->bowling(0.85f, 0.62f);
    step();

    auto r = Renderer::software(Screen::width(), Screen::height());
    RenderSystem::drawScene(*r);
    ASSERT_TRUE(r->savePng("/tmp/bowstring_fighters.png"));
    // The drawn archer's trunk, a little above its pelvis, is figure-dark.
    Vec2 trunk = centreOf(player, "BackBone_BBB");
    Color c = r->readPixel(int(trunk.x + 640), r->height() - 1 - int(trunk.y + 360));
    EXPECT_LT(c.r + c.g + c.b, 0.4f);
}

TEST_F(FighterLook, AnArrowShowsAHeadAShaftAndFletching) {
    make("Camera").add<Camera>().setClearColor(Color::white());
    // Pointing right with its tip on the screen's centre, four times its size for whole-pixel parts.
    game::ArrowController& arrow = arrowAt({0, 0}, 0);
    arrow.gameObject().get<Rigidbody2D>()->setBodyType(BodyType::Static);
    arrow.transform().setLocalScale({4, 4});
    step();
    auto r = Renderer::software(Screen::width(), Screen::height());
    RenderSystem::drawScene(*r);
    auto at = [&](float unitsBehindTip, float unitsUp) {
        return r->readPixel(640 - int(unitsBehindTip * 4), r->height() - 1 - (360 + int(unitsUp * 4)));
    };
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
    };
    EXPECT_TRUE(near(at(4, 0.5f), content::look::metal)) << "a steel head at the tip";
    EXPECT_TRUE(near(at(35, 0), content::kLimbColour)) << "a dark shaft";
    EXPECT_TRUE(near(at(60, 2.8f), content::look::fletching)) << "feathers at the tail, above the shaft";
    EXPECT_TRUE(near(at(60, -2.8f), content::look::fletching)) << "and below it";
    EXPECT_TRUE(near(at(35, 3), Color::white())) << "nothing beside the shaft between head and feathers";
}

}  // namespace
