// What each skill looks like as it takes effect, drawn by the software renderer: the skill part in
// hand with the bow put away, or the skill body's own weapon. The pictures are kept for review
// (/tmp/bowstring_skill_<character>.png).
#include <string>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "tests/game/combat/skills/SkillTest.hpp"

using namespace eng;
namespace ch = combat_test::character;

namespace {

// Runs skills on dressed fighters in a real scene, checks which weapon is out, and saves a picture
// of each moment for a person to look at. The fixture adds a camera and a backdrop to the arena,
// and the tests place a fighter at -300 and a rival at 300, then step frames until the controller
// reports that the skill has begun. Two tests read the weapon state from the fighter or its
// controller, and the third looks for the web on the rival. The pictures are not compared with
// anything: a test fails only if its checks fail or the PNG cannot be written.
class SkillLook : public combat_test::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        make("Camera").add<Camera>().setClearColor(content::look::night);
        GameObject& sky = make("Backdrop", &arena(), true);
        // Later siblings are drawn over earlier ones, so the backdrop has to come first or it
        // would cover the fighters.
        sky.setAsFirstSibling();
        sky.rectTransform()->setSizeDelta({1280, 720});
        sky.add<Image>().setSprite(SpriteRegistry::load(content::sprite::menuBackdrop));
    }
    void save(const std::string& id) {
        auto r = Renderer::software(Screen::width(), Screen::height());
        RenderSystem::drawScene(*r);
        EXPECT_TRUE(r->savePng("/tmp/bowstring_skill_" + id + ".png"));
    }
    /// Whether the register group `identity` below the fighter is shown.
    static bool shows(game::StickmanArcherCharacter& f, int identity) {
        // The search takes in inactive objects as well; activeInHierarchy then decides, so a
        // register that is itself active under a hidden parent does not count as shown.
        for (game::WeaponRegister* r : f.gameObject().descendants<game::WeaponRegister>(true))
            if (r->Identity == identity && r->gameObject().activeInHierarchy()) return true;
        return false;
    }
};

}  // namespace

TEST_F(SkillLook, AnAnimatedSkillShowsItsPartWithTheBowPutAway) {
    struct Case {
        int row;
        const char* id;
        float after;  // seconds past the effect at which the picture is taken
    };
    const Case cases[] = {
        {ch::santa, "santa", 0.05f},
        {ch::cowboy, "cowboy", 0.06f},
        {ch::spiderman, "spiderman", 0.12f},
        {ch::ironman, "ironman", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        game::StickmanArcherCharacter& f = dressed(c.row, -300, true);
        game::StickmanArcherCharacter& rival = place("Bowman", 300, false);
        rival.health->setMaximumHealth(1000);
        game::StickmanArcherController& archer = *f.archer();
        // The wait is limited to the loading time plus one second, at 60 steps a second. A failed
        // ASSERT leaves the whole test, so the characters after this one are not tried.
        ASSERT_TRUE(stepUntil([&] { return archer.UsingSkill; }, int(60 * (archer.SkillLoadingTime + 1))));
        // Both times are added before rounding to frames, so the picture falls at the offset
        // chosen for this character, where its effect is visible.
        seconds(archer.SkillApplyTime + c.after);
        EXPECT_TRUE(shows(f, 1)) << "the skill part is out";
        EXPECT_FALSE(shows(f, 0)) << "the bow is put away";
        save(c.id);
        ASSERT_TRUE(stepUntil([&] { return !archer.UsingSkill; }, 120));
        // The registers are read one frame after UsingSkill drops, not in the same frame.
        step();
        EXPECT_FALSE(shows(f, 1));
        EXPECT_TRUE(shows(f, 0)) << "the bow is back";
        destroy(f.gameObject().parent());
        destroy(rival.gameObject().parent());
        // Half a second of frames separates the cases, so the destroyed pair is gone before the
        // next is placed at the same spots.
        step(30);
    }
}

TEST_F(SkillLook, TheWebWrapsTheFighterItCaught) {
    game::StickmanArcherCharacter& f = dressed(ch::spiderman, -300, true);
    game::StickmanArcherCharacter& rival = place("Bowman", 300, false);
    // The rival's freeze state marks the catch, so the 0.6 seconds below count from the hit and
    // not from the throw.
    ASSERT_TRUE(stepUntil([&] { return rival.freeze(); }, int(60 * (f.archer()->SkillLoadingTime + 2))));
    seconds(0.6f);
    GameObject* web = rival.gameObject().child("SpiderWeb");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->siblingIndex(), rival.gameObject().childCount() - 1) << "over the fighter's body";
    save("spiderman_web");
}

TEST_F(SkillLook, ASkillBodyHoldsItsOwnWeapon) {
    const std::pair<int, const char*> cases[] = {{ch::xcap, "xcap"},           {ch::witch, "witch"},
                                                 {ch::chevalier, "chevalier"}, {ch::viking, "viking"},
                                                 {ch::zombie, "zombie"},       {ch::hulk, "hulk"}};
    for (const auto& [row, id] : cases) {
        SCOPED_TRACE(id);
        // Starting as a Spearman gives the name check below its meaning: a template still called
        // Spear would be the fighter's own weapon.
        game::StickmanArcherCharacter& f = dressed(row, -300, true, "Spearman");
        game::StickmanArcherCharacter& rival = place("Bowman", 300, false);
        game::StickmanArcherController& archer = *f.archer();
        ASSERT_TRUE(stepUntil([&] { return archer.SpecialControllableSkill; },
                              int(60 * (archer.SkillLoadingTime + 2))));
        step();
        const GameObject* fired =
            archer.arrowPosition.empty() ? nullptr : archer.arrowPosition.front()->arrowTemplate.get();
        ASSERT_NE(fired, nullptr);
        EXPECT_NE(fired->name(), "Spear") << "the skill weapon, not the fighter's own";
        archer.bowling(0.9f, 0.6f);
        step();
        save(id);
        destroy(f.gameObject().parent());
        destroy(rival.gameObject().parent());
        step(30);
    }
}
