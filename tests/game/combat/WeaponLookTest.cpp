// What each weapon looks like in a fighter's hands, drawn by the software renderer: bow fighters
// hold a bow with its string, throwers hold their projectile in the throwing hand. The pictures
// are kept for review (/tmp/bowstring_weapons*.png); the checks make sure no thrower holds a bow
// and every loaded projectile shows its own picture.
#include <string>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/templates/FighterTemplates.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;

namespace {

class WeaponLook : public combat_test::FighterTest {
protected:
    void backdrop() {
        make("Camera").add<Camera>().setClearColor(content::look::night);
        GameObject& sky = make("Backdrop", &arena(), true);
        sky.setAsFirstSibling();
        sky.rectTransform()->setSizeDelta({1280, 720});
        sky.add<Image>().setSprite(SpriteRegistry::load(content::sprite::menuBackdrop));
    }
    void save(const std::string& path) {
        auto r = Renderer::software(Screen::width(), Screen::height());
        RenderSystem::drawScene(*r);
        EXPECT_TRUE(r->savePng(path));
    }
};

}  // namespace

TEST_F(WeaponLook, EveryWeaponIsHeldAsItselfDrawnAndAtRest) {
    backdrop();
    std::vector<game::StickmanArcherCharacter*> fighters;
    for (std::size_t i = 0; i < content::kFighterTemplates.size(); ++i)
        fighters.push_back(&place(content::kFighterTemplates[i], -560 + 160 * float(i), true));
    step();
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        game::StickmanArcherController& archer = *fighters[i]->archer();
        SCOPED_TRACE(content::kFighterTemplates[i]);
        bool bowFighter = i == 0 || i == 4;
        bool holdsBow = false;
        for (GameObject* o : archer.gameObject().allDescendants())
            if (o->name() == "Bow" && o->activeInHierarchy()) holdsBow = true;
        EXPECT_EQ(holdsBow, bowFighter);
        ASSERT_FALSE(archer.arrowPosition.empty());
        // The loaded projectile wears the picture of the projectile it fires.
        for (const Ref<game::WeaponGenerator>& anchor : archer.arrowPosition) {
            const Image* loaded = anchor->gameObject().get<Image>();
            const GameObject* fired = anchor->arrowTemplate.get();
            ASSERT_TRUE(loaded && fired);
            const Image* flying = fired->getInChildren<Image>(true);
            ASSERT_TRUE(flying);
            EXPECT_EQ(loaded->sprite(), flying->sprite());
        }
        archer.bowling(0.8f, 0.6f);
    }
    step();
    save("/tmp/bowstring_weapons.png");
}
