// What the arena bomb and a grenade's blast look like going off, drawn by the software renderer.
// The pictures are kept for review (/tmp/bowstring_blast_*.png); the checks make sure the blast
// shows where the bomb hung and the bomb's picture is gone.
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/templates/ExplosionTemplates.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/projectile/BoomController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;

namespace {

class BlastLook : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        make("Camera").add<Camera>().setClearColor(content::look::night);
        GameObject& sky = make("Backdrop", &arena(), true);
        sky.setAsFirstSibling();
        sky.rectTransform()->setSizeDelta({1280, 720});
        sky.add<Image>().setSprite(SpriteRegistry::load(content::sprite::menuBackdrop));
    }
    std::unique_ptr<Renderer> draw(const char* name) {
        auto r = Renderer::software(Screen::width(), Screen::height());
        RenderSystem::drawScene(*r);
        EXPECT_TRUE(r->savePng(std::string("/tmp/bowstring_blast_") + name + ".png"));
        return r;
    }
    static float brightness(Color c) { return c.r + c.g + c.b; }
};

}  // namespace

TEST_F(BlastLook, TheBombHangsReadyThenBurstsIntoFireWhereItHung) {
    place("Bowman", -420, true);
    game::StickmanArcherCharacter& enemy = place("Bowman", 120, false);
    GameObject& bomb = instantiate(*Resources::loadTemplate(content::kBoomTemplate), &arena());
    bomb.transform().setPosition(Vec2{0, 0});
    step(10);
    auto before = draw("bomb");
    EXPECT_LT(brightness(before->readPixel(640, 360)), 0.5f) << "a dark bomb";
    bomb.get<game::BoomController>()->OnBoomCollision(nullptr, nullptr);
    step(6);
    auto during = draw("boom");
    EXPECT_GT(brightness(during->readPixel(640, 360)), 2.2f) << "a bright flash where it hung";
    EXPECT_FALSE(enemy.archer()->alive());
}
