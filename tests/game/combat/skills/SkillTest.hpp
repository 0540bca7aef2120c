#pragma once
// Fixture for skills: fighters dressed in a character of the catalogue, as the placeholder dresses
// the player, facing plain rivals.
#include <string>

#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "tests/game/combat/FighterTest.hpp"

namespace combat_test {

/// Catalogue rows of the characters with skills.
namespace character {
inline constexpr int santa = 1, xcap = 2, witch = 3, chevalier = 4, cowboy = 5, viking = 6, zombie = 7,
                     spiderman = 8, ironman = 9, hulk = 10;
}

class SkillTest : public FighterTest {
public:
    void SetUp() override {
        FighterTest::SetUp();
        game::ShopArmorList::setWeaponTrial(-1);
    }

    /// A fighter of `weapon` dressed in catalogue row `row`, at x on the ground.
    game::StickmanArcherCharacter& dressed(int row, float x, bool player,
                                           const std::string& weapon = "Bowman") {
        game::ShopArmorList::armors()[std::size_t(row)].grant();
        game::ShopArmorList::setCurrentArmor(row);
        game::StickmanUpdater& p = placeholderAt(x, player);
        p.stickmanName = weapon;
        p.useArmor = true;
        p.gameObject().setActive(true);
        return *p.stickman;
    }
    /// Steps for that many game seconds.
    void seconds(float s) { step(int(s * 60 + 0.5f)); }
};

}  // namespace combat_test
