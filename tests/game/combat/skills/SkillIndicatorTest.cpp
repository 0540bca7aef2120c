// The match screen's skill dial: it waits for a player to announce itself, fills over the player's
// reload, starts again when the skill takes effect, empties when the player dies, and takes up the
// next player; a rival in a skill skin leaves it alone.
#include "content/ui/SkillIndicator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/combat/skills/StickmanSkillViewController.hpp"
#include "tests/game/combat/skills/SkillTest.hpp"

using namespace eng;
using combat_test::character::cowboy;
using combat_test::character::xcap;
using game::StickmanArcherCharacter;
using game::StickmanSkillViewController;

namespace {

class SkillIndicator : public combat_test::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        GameObject& hud = make("Hud", nullptr, true);
        hud.add<Canvas>();
        dial_ = &content::ui::skillIndicator(hud, content::ui::at({0, 1}, {60, -60}, {76, 76}));
    }
    float fill() const { return dial_->TopImage->fillAmount(); }
    float shown() const { return dial_->gameObject().get<CanvasGroup>()->alpha(); }
    StickmanSkillViewController* dial_ = nullptr;
};

}  // namespace

TEST_F(SkillIndicator, ItWaitsForThePlayerThenFillsOverTheReloadAndStartsAgainAtEachApply) {
    Ref<StickmanSkillViewController> dial(dial_);
    step(30);
    EXPECT_TRUE(dial) << "no player yet: the dial waits instead of removing itself";
    EXPECT_EQ(shown(), 0);

    StickmanArcherCharacter& player = dressed(cowboy, -300, true);
    place("Bowman", 300, false);
    step(2);
    EXPECT_EQ(dial_->Archer.get(), &player) << "the skin's register announced the player";
    EXPECT_EQ(shown(), 1);
    const float reload = player.archer()->SkillLoadingTime;
    seconds(reload / 2);
    EXPECT_NEAR(fill(), 0.5f, 0.03f);
    seconds(reload / 2 + 0.1f);
    EXPECT_EQ(fill(), 1) << "reloaded";
    // The skill is used now and takes effect partway through its clip: the dial starts over there.
    seconds(player.archer()->SkillApplyTime + 0.1f);
    EXPECT_LT(fill(), 0.05f);
    seconds(reload / 4);
    EXPECT_NEAR(fill(), 0.25f, 0.03f);
}

TEST_F(SkillIndicator, ItEmptiesWhenThePlayerDiesAndTakesUpTheNextOne) {
    StickmanArcherCharacter& first = dressed(xcap, -300, true);
    place("Bowman", 300, false);
    step(2);
    seconds(first.archer()->SkillLoadingTime + 1);
    EXPECT_EQ(fill(), 1) << "full and waiting for the skill body's shot";
    first.health->addHealth(-1000);
    step();
    EXPECT_EQ(fill(), 0) << "empty at death, full or not";
    EXPECT_EQ(dial_->tween(), nullptr);
    Ref<StickmanSkillViewController> dial(dial_);
    step(30);
    ASSERT_TRUE(dial) << "it stays for the next player";

    StickmanArcherCharacter& next = dressed(cowboy, -200, true);
    step(2);
    EXPECT_EQ(dial_->Archer.get(), &next);
    seconds(1);
    EXPECT_GT(fill(), 0);
    // The first player's skill no longer drives it.
    const float before = fill();
    first.archer()->OnApplySkill.raise();
    step(2);
    EXPECT_GT(fill(), before);
}

TEST_F(SkillIndicator, ARivalInASkillSkinLeavesItAlone) {
    StickmanArcherCharacter& player = dressed(cowboy, -300, true);
    step(2);
    dressed(xcap, 300, false);
    step(2);
    EXPECT_EQ(dial_->Archer.get(), &player);
}

TEST_F(SkillIndicator, ADialSetToAFighterWithoutASkillRemovesItself) {
    StickmanArcherCharacter& plain = place("Bowman", -300, true);
    GameObject& hud = make("Hud2", nullptr, true);
    hud.add<Canvas>();
    GameObject& other = make("Dial", &hud, true);
    auto& view = other.add<StickmanSkillViewController>();
    view.Archer = plain;
    Ref<GameObject> handle(other);
    step(2);
    EXPECT_FALSE(handle);
}
