// Items in the level arenas: each scene places its level's item-spawn set (the rewards zone only
// where the row names "Item Spawn 10"), whose pick-ups drop on their clock; the item panel works the
// player; power shots are armed and paid through the level's own power owner, a free shot from a
// pick-up included.
#include <string>

#include "content/templates/ItemTemplates.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/ItemPanelPowerButtonController.hpp"
#include "game/combat/items/ItemSpawnController.hpp"
#include "game/combat/items/ItemsSpawnController.hpp"
#include "game/combat/items/LevelPlayingPowerButton.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"
#include "tests/game/modes/level/LevelMatchTest.hpp"

namespace level_test {

namespace {

using game::ItemPref;

class LevelItems : public LevelMatchTest {
protected:
    /// Taps the object's middle with a finger and lets the tap land.
    void tap(const eng::GameObject& target) {
        const eng::Vec2 centre = screenCentreOf(target);
        play(eng::InputScript{}.fingerDown(0, 2, centre).fingerUp(1, 2, centre));
        step(3);
    }
    static game::ItemPanelController& panel() { return *match().ItemPanel; }
    /// The level up and its item panel slid in.
    void start(int row) {
        startLevel(row);
        stepSeconds(0.5f);
    }
};

}  // namespace

TEST_F(LevelItems, EachSceneDropsTheItemsOfItsLevelsSet) {
    struct Case {
        int row;
        const char* set;
        int zones;
    };
    // Rows 0, 10 and 20 play the three arenas; row 9 carries the heal and video pick-ups too.
    const Case cases[] = {{0, content::kItemSpawn, 1},
                          {9, content::kItemSpawn10, 2},
                          {10, content::kItemSpawn, 1},
                          {20, content::kItemSpawn, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        startLevel(c.row);
        shieldPlayer();
        game::ItemsSpawnController* set = eng::findFirst<game::ItemsSpawnController>();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->gameObject().name(), c.set);
        EXPECT_EQ(set->gameObject().parent(), &match().ItemSpawn->gameObject());
        auto zones = set->gameObject().descendants<game::ItemSpawnController>();
        ASSERT_EQ(static_cast<int>(zones.size()), c.zones);
        // Within the first pause of the range, the first pick-up is up and floats mid-arena.
        game::ItemSpawnController& zone = *zones.front();
        ASSERT_TRUE(stepUntil([&] { return zone.gameObject().childCount() >= 1; }, 60 * 25));
        const eng::Vec2 at = zone.gameObject().childAt(0)->transform().position().xy();
        EXPECT_LT(std::abs(at.x), 200);
        EXPECT_GT(at.y, -100);
        EXPECT_LT(at.y, 200);
    }
}

TEST_F(LevelItems, ThePanelHealsTheLevelsPlayer) {
    start(0);
    player()->health->addHealth(-150);
    const int stock = ItemPref::getHealthItem();
    tap(*panel().gameObject().find(game::ItemPanelController::kHealthSlot));
    EXPECT_EQ(player()->health->currentHealth, 150);
    EXPECT_EQ(ItemPref::getHealthItem(), stock - 1);
}

TEST_F(LevelItems, PowerShotsArePaidAndAFreeShotFromAPickUpComesFirst) {
    start(0);
    shieldPlayer();
    game::LevelPlayingPowerButton& power = *eng::findFirst<game::LevelPlayingPowerButton>();
    ASSERT_EQ(power.PlayerGenerator.get(), match().PlayerGenerator.get());
    EXPECT_EQ(match().PlayerGenerator->PlayerPower.get(), &power);
    const int stock = ItemPref::getSuperDamageItem();
    bool powered = false;
    eng::Ref<game::StickmanArcherController> archer(*player()->archer());
    player()->archer()->OnArrowShoot.addListener([&, archer] { powered = archer && archer->weaponID == 1; });
    auto shot = [&] {
        powered = false;
        EXPECT_TRUE(stepUntil([] { return living(enemy()) && player()->archer()->isShootable(); }, 400));
        shootAt(*enemy());
        step(10);
        return powered;
    };

    // Switched on at the button: the stock pays and the switch goes off.
    // The opening banner over the row lets the tap through.
    ASSERT_TRUE(shown(match().RoundStartView.get()));
    tap(panel().PowerButton->gameObject());
    EXPECT_TRUE(game::PowerButtonPref::IsPower());
    EXPECT_TRUE(shot());
    EXPECT_EQ(ItemPref::getSuperDamageItem(), stock - 1);
    EXPECT_FALSE(game::PowerButtonPref::IsPower());
    EXPECT_FALSE(shot());

    // A super arrow pick-up shot by the player: one free power shot through the level's owner.
    eng::GameObject& item = eng::instantiate(*eng::Resources::loadTemplate(content::kSuperArrowItem),
                                             &match().ItemSpawn->gameObject());
    item.transform().setPosition(eng::Vec2{-100, 80});
    step();
    EXPECT_TRUE(stepUntil([] { return player()->archer()->isShootable(); }, 200));
    player()->archer()->bowling(1, 0.6f);
    const eng::Vec2 from = player()->archer()->transform().position().xy() + eng::Vec2{0, 130};
    player()->archer()->shot(500, (eng::Vec2{-100, 80} - from).angle() + 20, eng::Vec3{-100, 80, 0});
    ASSERT_TRUE(stepUntil([&] { return power.FreePower == 1; }, 120));
    EXPECT_TRUE(panel().PowerButton->IconPower->activeSelf());
    EXPECT_TRUE(shot());
    EXPECT_EQ(power.FreePower, 0);
    EXPECT_EQ(ItemPref::getSuperDamageItem(), stock - 1) << "the free shot costs nothing";
    EXPECT_FALSE(shot());
}

}  // namespace level_test
